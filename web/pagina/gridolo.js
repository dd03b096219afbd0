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

/* A cell under a cover is read as "nascosto", as the window names it, and so is it in
   its row and its column. */
function aggiornaNomiCelle() {
  const detto = new Map();
  for (const [cella, v] of celle()) {
    const sotto = !v;
    cella.firstElementChild.textContent = sotto ? cella.dataset.nomeNascosto : cella.dataset.nome;
    detto.set(cella.id, sotto ? equazioni.dataset.nascosto : valore(cella).textContent);
  }
  for (const riga of equazioni.children) {
    riga.textContent = riga.dataset.modello.replace(/\{(\w+)\}/g, (_, id) => detto.get(id));
  }
}

/* Said once by a screen reader even when the same words come again: the region is
   emptied first and filled a moment later. */
let annuncioInAttesa = 0;
function annuncia(testo) {
  annuncio.textContent = '';
  clearTimeout(annuncioInAttesa);
  annuncioInAttesa = setTimeout(() => {
    annuncio.textContent = testo;
  }, 100);
}

function Form1_Load() {
  motore._gridolo_avvia();
  Text1.value = '';
  Label8.hidden = true;
  Label7.hidden = true;
  mostraSchema();
  INVIO.disabled = true;
  aggiornaNomiCelle();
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
  sposta(stoffa, Label2[motore._gridolo_segno_nascosto()]);
  INVIO.disabled = false;
  aggiornaNomiCelle();
  annuncia(annuncio.dataset.nuovoSchema);
}

function INVIO_Click() {
  const esito = motore._gridolo_invio(...scriviTesti(motore, [Text1.value, Combo1.value]));
  if (esito === 0) {
    avviso.showModal();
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
   the open list of signs took it to pick an entry. */
function invioDaTastiera(evento) {
  if (evento.key !== 'Enter' || evento.isComposing || evento.defaultPrevented || INVIO.disabled) {
    return;
  }
  evento.preventDefault();
  INVIO.click();
}

/* After the message the child types the number again. */
function avvisoChiuso() {
  Text1.focus();
  Text1.select();
}

/* The browser's print shows the worksheet region (see controlli.css); the operator box
   stays empty afterwards, with no entries to pick, as in the window. The browser's own
   print command goes the same way. */
function preparaFoglio() {
  Combo1.value = '';
  segni.svuota();
  for (const c of nonStampati) {
    c.hidden = true;
  }
}

function rimettiControlli() {
  for (const c of nonStampati) {
    c.hidden = false;
  }
}

function mnusttampa_Click() {
  preparaFoglio();
  window.print();
  rimettiControlli();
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
}

export async function avvia(prepara = () => {}) {
  preparaSuoni();
  adatta();
  window.addEventListener('resize', adatta);
  motore = await creaMotore();
  prepara(motore);
  Form1_Load();
  nuovo.addEventListener('click', nuovo_Click);
  INVIO.addEventListener('click', INVIO_Click);
  mnusttampa.addEventListener('click', mnusttampa_Click);
  document.querySelector('#menu [role="menubar"]').addEventListener('keydown', frecceDelMenu);
  mnuSchermoIntero.addEventListener('click', schermoIntero_Click);
  document.addEventListener('fullscreenchange', schermoInteroCambiato);
  mnuSuoni.addEventListener('click', () => suoni(mnuSuoni.getAttribute('aria-checked') !== 'true'));
  // ?suoni=0 in the address starts the page silent.
  suoni(new URLSearchParams(window.location.search).get('suoni') !== '0');
  $('avviso-ok').addEventListener('click', () => avviso.close());
  avviso.addEventListener('close', avvisoChiuso);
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
