/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The page's side of the game: the start-up, the new turn, the answer and the printing,
   as the window does them. The rules (boards, hidden cells, reading the typed number,
   judging the answer, the score) run in the WebAssembly engine; a covered value never
   reaches the page. The controls, by their part in the game, and the game's words are
   written into the page by its build tool from the design. */

import creaMotore from './motore.js';
import { tieniCopia } from './copia.js';
import { scriviTesti } from './memoria.js';
import { segnoMostrato } from './segni.js';
import { accendiSuoni, preparaSuoni, suonaBene, suonaLegno, suonaSbaglio } from './suoni.js';
import { tendina } from './tendina.js';

const $ = (id) => document.getElementById(id);
const [area, annuncio, equazioni, mnusttampa, avviso] =
  ['area', 'annuncio', 'equazioni', 'mnusttampa', 'avviso'].map($);
const [mnuSchermoIntero, mnuSuoni] = ['mnuSchermoIntero', 'mnuSuoni'].map($);
const parte = (ruolo) => area.dataset[ruolo].split(' ').map($);
const [Label1, Label2, nonStampati, [Label9, Label10]] =
  ['celleNumero', 'celleSegno', 'fuoriDalFoglio', 'legende'].map(parte);
const [nuovo, INVIO, Combo1, Text1, Label6, Label7, Label8, macchia, stoffa] = [
  'pulsanteNuovo', 'pulsanteInvio', 'casellaSegno', 'casellaNumero', 'etichettaEsito',
  'punteggio', 'didascaliaPunteggio', 'coperturaNumero', 'coperturaSegno',
].map((ruolo) => parte(ruolo)[0]);
const [mnulivello, vociLivello, livelloAvviso] =
  ['mnulivello', 'mnulivello_voci', 'livello-avviso'].map($);
const livelli = [...vociLivello.children];
const elencoSegni = $(Combo1.getAttribute('aria-controls'));
const valore = (cella) => cella.querySelector('.valore');
const segni = tendina(Combo1);

let motore = null;

/* Each cell with what the engine shows of it: 0, no value, for one a cover hides. */
function celle() {
  const segno = (codice) => segnoMostrato(String.fromCharCode(codice));
  return [
    ...Label1.map((cella, k) => [cella, motore._gridolo_cella(k), String]),
    ...Label2.map((cella, j) => [cella, motore._gridolo_segno(j), segno]),
  ];
}

function mostraSchema() {
  for (const [cella, v, testo] of celle()) {
    valore(cella).textContent = v ? testo(v) : '';
  }
}

/* A cell is read as its place and its value, one text; under a cover as "nascosto", as
   the window names it, and so is it in its row and its column. */
function aggiornaNomiCelle() {
  const detto = new Map();
  for (const [cella, v] of celle()) {
    const sotto = !v;
    cella.firstElementChild.textContent = sotto
      ? cella.dataset.nomeNascosto
      : cella.dataset.nome + valore(cella).textContent;
    detto.set(cella.id, sotto ? equazioni.dataset.nascosto : valore(cella).textContent);
  }
  for (const riga of equazioni.children) {
    riga.textContent = riga.dataset.modello.replace(/\{(\w+)\}/g, (_, id) => detto.get(id));
  }
}

/* Said once by a screen reader even when the same words come again: the region is
   emptied first and filled a moment later; and every other time the words end in a
   no-break space, which is not read, as Orca drops a text equal to the last it spoke. */
let annuncioInAttesa = 0;
let conSpazio = false;
function annuncia(testo) {
  taci();
  conSpazio = !conSpazio;
  const detto = conSpazio ? `${testo}\u00a0` : testo;
  annuncioInAttesa = setTimeout(() => {
    annuncio.textContent = detto;
  }, 100);
}

/* Emptied, the region has nothing a browser could read out again, as Chromium does when
   the page comes back from behind the message box. */
function taci() {
  clearTimeout(annuncioInAttesa);
  annuncio.textContent = '';
}

function Form1_Load() {
  motore._gridolo_avvia();
  Text1.value = '';
  Label8.hidden = true;
  Label7.hidden = true;
  mostraSchema();
  INVIO.disabled = true;
  aggiornaNomiCelle();
  // Until the first turn the number box tells a child who cannot see the board waiting.
  Text1.setAttribute('aria-describedby', 'come-cominciare');
}

function sposta(copertura, cella) {
  copertura.style.left = `${cella.offsetLeft}px`;
  copertura.style.top = `${cella.offsetTop}px`;
}

function nuovo_Click() {
  suonaLegno();
  Text1.value = '';
  Text1.focus();
  motore._gridolo_nuovo();
  Label6.textContent = '';
  Label9.textContent = '';
  Label10.textContent = '';
  mostraSchema();
  sposta(macchia, Label1[motore._gridolo_cella_nascosta()]);
  // Where the level covers no sign, the cloth stays by its legend.
  const segnoNascosto = motore._gridolo_segno_nascosto();
  if (segnoNascosto < 0) stoffa.style.left = stoffa.style.top = '';
  else sposta(stoffa, Label2[segnoNascosto]);
  INVIO.disabled = false;
  Text1.removeAttribute('aria-describedby');
  aggiornaNomiCelle();
  annuncia(annuncio.dataset.nuovoSchema);
}

/* The engine's level of that key: false for a key no level has. */
function scegliNelMotore(chiave) {
  return motore._gridolo_livello(...scriviTesti(motore, [chiave])) === 1;
}

/* The menu's check mark and the sign box's entries as the engine's level has them; no
   sign to give where only the number is asked. */
function mostraLivello(chiave) {
  for (const voce of livelli) voce.setAttribute('aria-checked', String(voce.dataset.chiave === chiave));
  const voci = Array.from({ length: motore._gridolo_segni() }, (_, k) => {
    const voce = document.createElement('li');
    voce.id = `${Combo1.id}_voce${k}`;
    voce.setAttribute('role', 'option');
    voce.setAttribute('aria-selected', 'false');
    voce.textContent = String.fromCodePoint(motore._gridolo_segno_offerto(k));
    return voce;
  });
  elencoSegni.replaceChildren(...voci);
  Combo1.disabled = motore._gridolo_copre_segno() === 0;
}

function apriLivelli() {
  vociLivello.style.left = `${mnulivello.offsetLeft}px`;
  vociLivello.hidden = false;
  mnulivello.setAttribute('aria-expanded', 'true');
  (livelli.find((v) => v.getAttribute('aria-checked') === 'true') ?? livelli[0]).focus();
}

function chiudiLivelli(tornaAlMenu) {
  if (vociLivello.hidden) return;
  vociLivello.hidden = true;
  mnulivello.setAttribute('aria-expanded', 'false');
  if (tornaAlMenu) mnulivello.focus();
}

/* A level chosen is a new turn at once, the score kept, and stays in the address for a
   bookmark or a link on the class's page. */
function livello_Click(voce) {
  chiudiLivelli(false);
  scegliNelMotore(voce.dataset.chiave);
  mostraLivello(voce.dataset.chiave);
  livelloAvviso.textContent = '';
  const indirizzo = new URLSearchParams(window.location.search);
  indirizzo.set('livello', voce.dataset.chiave);
  history.replaceState(null, '', `?${indirizzo}`);
  nuovo_Click();
  annuncia(`${mnulivello.dataset.livello} ${voce.textContent}. ${annuncio.dataset.nuovoSchema}`);
}

/* Up and Down go through the levels, Enter or Space picks one, Escape goes back. */
function tastiLivelli(evento) {
  const qui = livelli.indexOf(document.activeElement);
  const passi = { ArrowDown: qui + 1, ArrowUp: qui - 1, Home: 0, End: livelli.length - 1 };
  switch (evento.key) {
    case 'Escape':
      chiudiLivelli(true);
      break;
    case 'Tab':
      chiudiLivelli(false);
      return;
    default:
      if (!(evento.key in passi)) return;
      livelli[(passi[evento.key] + livelli.length) % livelli.length].focus();
  }
  evento.preventDefault();
}

/* The level the address asks for; one no level has is said on the page, and the third
   class is played. */
function livelloDallIndirizzo() {
  const chiesto = new URLSearchParams(window.location.search).get('livello');
  const giusto = chiesto !== null && scegliNelMotore(chiesto);
  if (chiesto !== null && !giusto) {
    livelloAvviso.textContent = livelloAvviso.dataset.sconosciuto.replace('%1', chiesto);
  }
  const predefinito = livelli.find((v) => v.getAttribute('aria-checked') === 'true');
  mostraLivello(giusto ? chiesto : predefinito.dataset.chiave);
}

function INVIO_Click() {
  const esito = motore._gridolo_invio(...scriviTesti(motore, [Text1.value, Combo1.value]));
  if (esito === 0) {
    apriAvviso();
    // Once the page behind is inert, where emptying it tells a screen reader nothing, as
    // the focus goes to the message.
    setTimeout(taci);
    return;
  }
  if (esito > 0) {
    suonaBene(esito);
    Label6.textContent = Label6.dataset.giusto;
  } else {
    suonaSbaglio(-esito);
    Label6.textContent = Label6.dataset.sbagliato;
  }
  Label8.hidden = false;
  Label7.textContent = String(motore._gridolo_punteggio());
  Label7.hidden = false;
  const parti = {esito: Label6.textContent, punteggio: Label7.textContent};
  annuncia(annuncio.dataset.esito.replace(/\{(\w+)\}/g, (_, parte) => parti[parte]));
}

/* Enter in either box answers, as the button a child must press is named INVIO; not when
   the open list of signs took it to pick an entry. Before the first turn it says how to
   begin. */
function invioDaTastiera(evento) {
  if (evento.key !== 'Enter' || evento.isComposing || evento.defaultPrevented) {
    return;
  }
  evento.preventDefault();
  if (INVIO.disabled) {
    annuncia($('come-cominciare').textContent);
  } else {
    INVIO.click();
  }
}

/* The message over the whole page, which takes every key and click until it is closed.
   Modal by making the page behind inert rather than by the browser's modal dialog: a
   dialog leaving the browser's top layer is dropped from the accessibility tree before
   the focus comes back, and a screen reader then moves to the number box without a word. */
const dietroAvviso = [$('menu'), $('schermo')];
let avvisoInChiusura = 0;

function apriAvviso() {
  // Opened again at once, it is not the closing one any more.
  clearTimeout(avvisoInChiusura);
  avviso.classList.remove('in-chiusura');
  for (const parte of dietroAvviso) parte.inert = true;
  avviso.show();
}

/* After the message the child types the number again. The message stays in the page,
   unseen and out of reach, until the focus is in the number box. */
function chiudiAvviso() {
  for (const parte of dietroAvviso) parte.inert = false;
  avviso.classList.add('in-chiusura');
  avviso.close();
  Text1.focus();
  Text1.select();
  avvisoInChiusura = setTimeout(() => avviso.classList.remove('in-chiusura'), 100);
}

/* The browser's print shows the worksheet region (see controlli.css); the operator box
   stays empty afterwards, with no entries to pick, as in the window. The browser's own
   print command goes the same way. */
function preparaFoglio() {
  Combo1.value = '';
  segni.svuota();
  Combo1.setAttribute('aria-describedby', 'segno-da-scrivere');
  for (const c of nonStampati) {
    c.hidden = true;
  }
}

function rimettiControlli() {
  for (const c of nonStampati) {
    c.hidden = false;
  }
}

/* However it was asked for, the child goes on in the number box once the print dialog
   has closed, and a screen reader says so: the focus leaves the box first, or a browser
   whose dialog is a window of its own gives it back without a word. */
function mnusttampa_Click() {
  preparaFoglio();
  document.activeElement?.blur();
  window.print();
  rimettiControlli();
  Text1.focus();
}

/* The design area scaled as a whole to the room below the menu, centred, never stretched
   and never below its design size: with the browser's zoom the room shrinks, the area
   grows on the screen and scrolls where it no longer fits. */
function adatta() {
  const schermo = $('schermo');
  const larghezza = area.offsetWidth;
  const altezza = area.offsetHeight;
  const adattata = Math.min(schermo.offsetWidth / larghezza, schermo.offsetHeight / altezza);
  const scala = Math.max(1, adattata);
  // Scroll bars only where the area does not fit: one that came and went with a rounding
  // would shift the area by its width. The room is measured with the area in the corner,
  // where the bars it needs are already there.
  schermo.classList.toggle('scorre', adattata < 1);
  schermo.style.setProperty('--scala', String(scala));
  schermo.style.setProperty('--margine-x', '0px');
  schermo.style.setProperty('--margine-y', '0px');
  const margine = (spazio, lato) => `${Math.max(0, (spazio - lato * scala) / 2)}px`;
  schermo.style.setProperty('--margine-x', margine(schermo.clientWidth, larghezza));
  schermo.style.setProperty('--margine-y', margine(schermo.clientHeight, altezza));
}

/* The browser's own full screen, where the design scales up to fill it; F11 and Escape
   come back as the browser has them. */
function schermoIntero_Click() {
  const uscita = document.exitFullscreen?.bind(document);
  const entrata = document.documentElement.requestFullscreen?.bind(document.documentElement);
  const passo = document.fullscreenElement ? uscita : entrata;
  passo?.().catch((errore) => console.debug('Gridolo: no full screen', errore));
}

function schermoInteroCambiato() {
  mnuSchermoIntero.setAttribute('aria-checked', String(Boolean(document.fullscreenElement)));
}

/* The menu bar is one stop for Tab; the arrows go from entry to entry, as in the window. */
function frecceDelMenu(evento) {
  const voci = [...evento.currentTarget.querySelectorAll('[role^="menuitem"]')];
  const qui = voci.indexOf(document.activeElement);
  const passi = { ArrowRight: qui + 1, ArrowLeft: qui - 1, Home: 0, End: voci.length - 1 };
  if (qui < 0 || !(evento.key in passi)) {
    return;
  }
  evento.preventDefault();
  const prossima = voci[(passi[evento.key] + voci.length) % voci.length];
  voci.forEach((v) => v.setAttribute('tabindex', v === prossima ? '0' : '-1'));
  prossima.focus();
}

function suoni(accesi) {
  accendiSuoni(accesi);
  mnuSuoni.setAttribute('aria-checked', String(accesi));
}

function tasti(evento) {
  // While the message is open it takes every key, as the window's modal box does.
  if (avviso.open) {
    return;
  }
  if (evento.altKey && !evento.ctrlKey && !evento.metaKey && evento.code === 'KeyS') {
    evento.preventDefault();
    mnusttampa_Click();
  }
  if (evento.altKey && !evento.ctrlKey && !evento.metaKey && evento.code === 'KeyL') {
    evento.preventDefault();
    apriLivelli();
  }
}

export async function avvia(prepara = () => {}) {
  preparaSuoni();
  adatta();
  window.addEventListener('resize', adatta);
  motore = await creaMotore();
  prepara(motore);
  livelloDallIndirizzo();
  Form1_Load();
  nuovo.addEventListener('click', nuovo_Click);
  INVIO.addEventListener('click', INVIO_Click);
  mnusttampa.addEventListener('click', mnusttampa_Click);
  document.querySelector('#menu [role="menubar"]').addEventListener('keydown', frecceDelMenu);
  mnulivello.addEventListener('click', () => (vociLivello.hidden ? apriLivelli() : chiudiLivelli(true)));
  mnulivello.addEventListener('keydown', (evento) => {
    if (evento.key === 'ArrowDown') {
      evento.preventDefault();
      apriLivelli();
    }
  });
  for (const voce of livelli) voce.addEventListener('click', () => livello_Click(voce));
  vociLivello.addEventListener('keydown', tastiLivelli);
  // A press anywhere else closes the open list of levels.
  document.addEventListener('pointerdown', (evento) => {
    if (!vociLivello.contains(evento.target) && evento.target !== mnulivello) chiudiLivelli(false);
  });
  mnuSchermoIntero.addEventListener('click', schermoIntero_Click);
  document.addEventListener('fullscreenchange', schermoInteroCambiato);
  mnuSuoni.addEventListener('click', () => suoni(mnuSuoni.getAttribute('aria-checked') !== 'true'));
  // ?suoni=0 in the address starts the page silent.
  suoni(new URLSearchParams(window.location.search).get('suoni') !== '0');
  $('avviso-ok').addEventListener('click', () => chiudiAvviso());
  // Escape closes it the same way, as it does a modal box.
  avviso.addEventListener('keydown', (evento) => {
    if (evento.key === 'Escape') {
      evento.preventDefault();
      chiudiAvviso();
    }
  });
  Text1.addEventListener('keydown', invioDaTastiera);
  Combo1.addEventListener('keydown', invioDaTastiera);
  document.addEventListener('keydown', tasti);
  window.addEventListener('beforeprint', preparaFoglio);
  window.addEventListener('afterprint', rimettiControlli);
  document.body.classList.add('pronto');
  Text1.focus();
  performance.mark('gridolo-pronto');
  tieniCopia();
}
