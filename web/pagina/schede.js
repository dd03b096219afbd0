/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The booklet's page: the form read by the command's own rules and the boards made by the
   same engine, in the WebAssembly module; here only the pages are put together. The
   form's state is kept in the address, and nowhere else. */

import creaLibretto from './libretto.js';
import { tieniCopia } from './copia.js';
import { leggiTesto, scriviTesti } from './memoria.js';
import { segnoMostrato } from './segni.js';

const $ = (id) => document.getElementById(id);
const [modulo, campoSchede, campoSeme, campoFormato, campoLivello, campoSoluzioni] =
  ['modulo', 'n', 'seme', 'formato', 'livello', 'soluzioni'].map($);
const [libretto, stato, stampa] = ['libretto', 'stato', 'stampa'].map($);
/* Taken into this document once, so each copy is made here and not moved across. */
const modelli = Object.fromEntries(
  ['schede', 'posto', 'soluzioni', 'colonna'].map((m) => [m, document.importNode($(`modello-${m}`).content, true).firstElementChild]),
);
/* In the module's order of fields: boards, seed, paper, level. */
const campi = [campoSchede, campoSeme, campoFormato, campoLivello];
const livelloPredefinito = campoLivello.value;
const titoloPagina = document.title;

let motore = null;
/* What the pages on screen were laid out from, to tell whether the form has changed. */
let disposto = null;

function riempi(formato, ...valori) {
  return valori.reduce((t, v, i) => t.replace(`%${i + 1}`, String(v)), formato);
}

function mostraErrori() {
  campi.forEach((campo, i) => {
    const parole = leggiTesto(motore, motore._libretto_errore(i));
    const errore = $(`${campo.id}-errore`);
    errore.textContent = parole ? parole[0].toUpperCase() + parole.slice(1) : '';
    if (parole) campo.setAttribute('aria-invalid', 'true');
    else campo.removeAttribute('aria-invalid');
  });
}

/* A blank cell is empty on paper; a screen reader says it is hidden, as in the game. */
const nascosto = document.createElement('span');
nascosto.className = 'solo-lettura';
nascosto.textContent = libretto.dataset.nascosto;

/* What each element of a board stands for: a number cell, a sign cell or the box that a
   cover leaves on a blank number or sign. */
const partiScheda = [...modelli.posto.querySelector('.scheda').children].map((e) => e.dataset);

function pagina(modello, numero, pagine, seme) {
  const copia = modello.cloneNode(true);
  copia.querySelector('.piede').textContent = riempi(libretto.dataset.piede, numero, pagine, seme);
  copia.querySelector('.livello-pagina').textContent =
    riempi(libretto.dataset.livello, leggiTesto(motore, motore._libretto_livello()));
  return copia;
}

function cella(el, valore, carattere) {
  if (valore === 0) el.append(nascosto.cloneNode(true));
  else el.textContent = carattere ? segnoMostrato(String.fromCodePoint(valore)) : String(valore);
}

function voce(i, numero, segno, ombreggiata) {
  const riga = document.createElement('div');
  riga.className = ombreggiata ? 'voce pari' : 'voce';
  const campiVoce = [
    ['voce-nome', riempi(libretto.dataset.schema, i + 1)],
    ['voce-numero numero', String(numero)],
    ['voce-segno segno', segno === 0 ? '' : String.fromCodePoint(segno)],
  ];
  for (const [classe, parole] of campiVoce) {
    const span = document.createElement('span');
    span.className = classe;
    span.textContent = parole;
    riga.append(span);
  }
  return riga;
}

/* The pages as the module laid them out (see libretto_disposizione): each board and each
   answer where it says, nothing reckoned here. */
function disponi(seme, formato) {
  const t = new Int32Array(motore.HEAPU8.buffer);
  let at = motore._libretto_disposizione() / Int32Array.BYTES_PER_ELEMENT;
  const prossimo = () => t[at++];
  const alcuni = (quanti) => Array.from({ length: quanti }, prossimo);
  const [schede, soluzioni, pagine, numeri, segni] =
    [prossimo(), prossimo(), prossimo(), prossimo(), prossimo()];
  const fogli = document.createDocumentFragment();
  const aree = [];
  const areaDi = (p, modello) => {
    if (!aree[p]) {
      const foglio = pagina(modello, p + 1, pagine, seme);
      aree[p] = foglio.querySelector('.pagina');
      fogli.append(foglio);
    }
    return aree[p];
  };
  for (let i = 0; i < schede; i += 1) {
    const [p, colonna, riga, numeroNascosto, segnoNascosto] =
      [prossimo(), prossimo(), prossimo(), prossimo(), prossimo()];
    const valoriNumeri = alcuni(numeri);
    const valoriSegni = alcuni(segni);
    const posto = modelli.posto.cloneNode(true);
    posto.classList.add(`x${colonna}`, `y${riga}`);
    posto.firstElementChild.textContent = riempi(libretto.dataset.schema, i + 1);
    const parti = posto.lastElementChild.children;
    partiScheda.forEach((parte, n) => {
      if (parte.numero !== undefined) cella(parti[n], valoriNumeri[parte.numero], false);
      else if (parte.segno !== undefined) cella(parti[n], valoriSegni[parte.segno], true);
      else if (parte.copreNumero !== undefined) parti[n].classList.add(`su-${numeroNascosto}`);
      else if (parte.copreSegno !== undefined) {
        if (segnoNascosto < 0) parti[n].hidden = true;
        else parti[n].classList.add(`su-${segnoNascosto}`);
      }
    });
    areaDi(p, modelli.schede).append(posto);
  }
  let colonnaAperta = null;
  for (let i = 0; i < soluzioni; i += 1) {
    const [p, colonna, riga, ombreggiata, numero, segno] =
      [prossimo(), prossimo(), prossimo(), prossimo(), prossimo(), prossimo()];
    if (riga === 0) {
      colonnaAperta = modelli.colonna.cloneNode(true);
      colonnaAperta.classList.add(`k${colonna}`);
      areaDi(p, modelli.soluzioni).append(colonnaAperta);
    }
    colonnaAperta.append(voce(i, numero, segno, ombreggiata === 1));
  }
  libretto.className = `carta-${formato}`;
  libretto.replaceChildren(fogli);
  // The printed PDF's title, and the name the browser offers for it, as the command's.
  document.title = riempi(libretto.dataset.titolo, seme);
}

function leggiModulo() {
  return {
    n: campoSchede.value,
    seme: campoSeme.value,
    formato: campoFormato.value,
    livello: campoLivello.value,
    soluzioni: campoSoluzioni.checked,
  };
}

function stessoModulo(a, b) {
  return a && b && ['n', 'seme', 'formato', 'livello', 'soluzioni'].every((c) => a[c] === b[c]);
}

/* Lays out the booklet the form asks for; nothing but the messages when a field is wrong,
   and the fields keep what was typed. True when the pages are there. */
function prepara(richiesta = leggiModulo()) {
  const [n, seme, formato, livello] = scriviTesti(
    motore, [richiesta.n, richiesta.seme, richiesta.formato, richiesta.livello]);
  const riuscito =
    motore._libretto_prepara(n, seme, formato, livello, richiesta.soluzioni ? 1 : 0) === 1;
  mostraErrori();
  if (!riuscito) {
    document.title = titoloPagina;
    libretto.replaceChildren();
    libretto.className = '';
    disposto = null;
    stato.textContent = '';
    return false;
  }
  const semeUsato = leggiTesto(motore, motore._libretto_seme());
  campoSeme.value = semeUsato;
  disponi(semeUsato, richiesta.formato);
  disposto = { ...leggiModulo(), formato: richiesta.formato, livello: richiesta.livello };
  const indirizzo = new URLSearchParams({ n: richiesta.n, seme: semeUsato, formato: richiesta.formato });
  /* The third class's booklet keeps the address it always had. */
  if (richiesta.livello !== livelloPredefinito) indirizzo.set('livello', richiesta.livello);
  if (!richiesta.soluzioni) indirizzo.set('soluzioni', '0');
  history.replaceState(null, '', `?${indirizzo}`);
  stato.textContent = leggiTesto(motore, motore._libretto_stato());
  return true;
}

/* An address with the form's state fills the form and lays the booklet out at once. A
   paper the list does not have is still read, so its message says what the address held. */
function dallIndirizzo() {
  const parametri = new URLSearchParams(location.search);
  if (![...parametri.keys()].some((c) =>
    ['n', 'seme', 'formato', 'livello', 'soluzioni'].includes(c))) {
    return;
  }
  const richiesta = leggiModulo();
  if (parametri.has('n')) campoSchede.value = richiesta.n = parametri.get('n');
  if (parametri.has('seme')) campoSeme.value = richiesta.seme = parametri.get('seme');
  if (parametri.has('formato')) {
    richiesta.formato = parametri.get('formato');
    const voce = [...campoFormato.options].find(
      (o) => o.value.toLowerCase() === richiesta.formato.toLowerCase());
    if (voce) campoFormato.value = richiesta.formato = voce.value;
  }
  /* A level the list does not have is still read, so its message says what was asked. */
  if (parametri.has('livello')) {
    richiesta.livello = parametri.get('livello');
    if ([...campoLivello.options].some((o) => o.value === richiesta.livello)) {
      campoLivello.value = richiesta.livello;
    }
  }
  if (parametri.has('soluzioni')) {
    campoSoluzioni.checked = richiesta.soluzioni = parametri.get('soluzioni') !== '0';
  }
  prepara(richiesta);
}

async function avvia() {
  motore = await creaLibretto();
  modulo.addEventListener('submit', (evento) => {
    evento.preventDefault();
    prepara();
  });
  stampa.addEventListener('click', () => {
    if (stessoModulo(disposto, leggiModulo()) || prepara()) window.print();
  });
  dallIndirizzo();
  document.body.classList.add('pronto');
  tieniCopia();
}

avvia();
