/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The booklet's page: the form read by the command's own rules and the boards made by the
   same engine, in the WebAssembly module; here only the pages are put together. The
   form's state is kept in the address, and nowhere else. */

import creaLibretto from './libretto.js';
import { segnoMostrato } from './segni.js';

const $ = (id) => document.getElementById(id);
const [modulo, campoSchede, campoSeme, campoFormato, campoSoluzioni] =
  ['modulo', 'n', 'seme', 'formato', 'soluzioni'].map($);
const [libretto, stato, stampa] = ['libretto', 'stato', 'stampa'].map($);
const modelli = Object.fromEntries(
  ['schede', 'posto', 'soluzioni', 'colonna'].map((m) => [m, $(`modello-${m}`).content]),
);
/* In the module's order of fields: boards, seed, paper. */
const campi = [campoSchede, campoSeme, campoFormato];
const SCHEDE_A_PAGINA = Number(libretto.dataset.schedeAPagina);
const COLONNE = Number(libretto.dataset.colonne);
const codificatore = new TextEncoder();
const titoloPagina = document.title;

let motore = null;
/* What the pages on screen were laid out from, to tell whether the form has changed. */
let disposto = null;

function testo(puntatore) {
  const byte = motore.HEAPU8;
  let fine = puntatore;
  while (byte[fine] !== 0) fine += 1;
  return new TextDecoder().decode(byte.subarray(puntatore, fine));
}

function riempi(formato, ...valori) {
  return valori.reduce((t, v, i) => t.replace(`%${i + 1}`, String(v)), formato);
}

/* The fields' texts into the module's memory, each with its end marked. */
function scriviTesti(testi) {
  const codificati = testi.map((t) => codificatore.encode(t));
  const totale = codificati.reduce((n, c) => n + c.length + 1, 0);
  let puntatore = motore._libretto_spazio(totale);
  return codificati.map((c) => {
    motore.HEAPU8.set(c, puntatore);
    motore.HEAPU8[puntatore + c.length] = 0;
    const inizio = puntatore;
    puntatore += c.length + 1;
    return inizio;
  });
}

function mostraErrori() {
  campi.forEach((campo, i) => {
    const parole = testo(motore._libretto_errore(i));
    const errore = $(`${campo.id}-errore`);
    errore.textContent = parole ? parole[0].toUpperCase() + parole.slice(1) : '';
    if (parole) campo.setAttribute('aria-invalid', 'true');
    else campo.removeAttribute('aria-invalid');
  });
}

/* A blank cell is empty on paper; a screen reader says it is hidden, as in the game. */
function parolaNascosto() {
  const parola = document.createElement('span');
  parola.className = 'solo-lettura';
  parola.textContent = libretto.dataset.nascosto;
  return parola;
}

function cella(scheda, i) {
  const copia = modelli.posto.cloneNode(true);
  const nascostoNumero = motore._libretto_numero_nascosto(i);
  const nascostoSegno = motore._libretto_segno_nascosto(i);
  copia.querySelector('h2').textContent = riempi(libretto.dataset.schema, i + 1);
  for (const n of copia.querySelectorAll('[data-numero]')) {
    const k = Number(n.dataset.numero);
    if (k === nascostoNumero) n.append(parolaNascosto());
    else n.textContent = String(motore._libretto_numero(i, k));
  }
  for (const s of copia.querySelectorAll('[data-segno]')) {
    const j = Number(s.dataset.segno);
    if (j === nascostoSegno) s.append(parolaNascosto());
    else s.textContent = segnoMostrato(String.fromCharCode(motore._libretto_segno(i, j)));
  }
  copia.querySelector('.casella-macchia').classList.add(`su-${nascostoNumero}`);
  copia.querySelector('.casella-stoffa').classList.add(`su-${nascostoSegno}`);
  scheda.append(copia);
}

function pagina(modello, numero, pagine, seme) {
  const copia = modello.cloneNode(true);
  copia.querySelector('.piede').textContent = riempi(libretto.dataset.piede, numero, pagine, seme);
  return copia;
}

function voce(i) {
  const riga = document.createElement('div');
  riga.className = 'voce';
  const campiVoce = [
    ['voce-nome', riempi(libretto.dataset.schema, i + 1)],
    ['voce-numero numero', String(motore._libretto_numero(i, motore._libretto_numero_nascosto(i)))],
    ['voce-segno segno',
      String.fromCharCode(motore._libretto_segno(i, motore._libretto_segno_nascosto(i)))],
  ];
  for (const [classe, parole] of campiVoce) {
    const span = document.createElement('span');
    span.className = classe;
    span.textContent = parole;
    riga.append(span);
  }
  return riga;
}

/* The pages from the boards the module made: four boards a page, then the answer key in
   columns, as gridolo-schede lays them out. */
function disponi(seme, formato, soluzioni) {
  const quante = motore._libretto_schede();
  const pagine = motore._libretto_pagine();
  const righe = motore._libretto_righe_soluzioni();
  const fogli = document.createDocumentFragment();
  let numero = 0;
  for (let prima = 0; prima < quante; prima += SCHEDE_A_PAGINA) {
    const foglio = pagina(modelli.schede, ++numero, pagine, seme);
    const area = foglio.querySelector('.pagina');
    for (let i = prima; i < Math.min(prima + SCHEDE_A_PAGINA, quante); i += 1) {
      cella(area, i);
      const posto = area.lastElementChild;
      if ((i - prima) % 2 === 1) posto.classList.add('destra');
      if (i - prima >= 2) posto.classList.add('sotto');
    }
    fogli.append(foglio);
  }
  if (soluzioni) {
    for (let prima = 0; prima < quante; prima += righe * COLONNE) {
      const foglio = pagina(modelli.soluzioni, ++numero, pagine, seme);
      const area = foglio.querySelector('.pagina');
      for (let k = 0; k < COLONNE && prima + k * righe < quante; k += 1) {
        const colonna = modelli.colonna.cloneNode(true).firstElementChild;
        colonna.classList.add(`k${k}`);
        const fine = Math.min(prima + (k + 1) * righe, quante);
        for (let i = prima + k * righe; i < fine; i += 1) {
          const riga = voce(i);
          // Every other row shaded, so the eye keeps to its row across.
          if ((i - prima - k * righe) % 2 === 0) riga.classList.add('pari');
          colonna.append(riga);
        }
        area.append(colonna);
      }
      fogli.append(foglio);
    }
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
    soluzioni: campoSoluzioni.checked,
  };
}

function stessoModulo(a, b) {
  return a && b && ['n', 'seme', 'formato', 'soluzioni'].every((c) => a[c] === b[c]);
}

/* Lays out the booklet the form asks for; nothing but the messages when a field is wrong,
   and the fields keep what was typed. True when the pages are there. */
function prepara(richiesta = leggiModulo()) {
  const [n, seme, formato] = scriviTesti([richiesta.n, richiesta.seme, richiesta.formato]);
  const riuscito = motore._libretto_prepara(n, seme, formato, richiesta.soluzioni ? 1 : 0) === 1;
  mostraErrori();
  if (!riuscito) {
    document.title = titoloPagina;
    libretto.replaceChildren();
    libretto.className = '';
    disposto = null;
    stato.textContent = '';
    return false;
  }
  const semeUsato = testo(motore._libretto_seme());
  campoSeme.value = semeUsato;
  disponi(semeUsato, richiesta.formato, richiesta.soluzioni);
  disposto = { ...leggiModulo(), formato: richiesta.formato };
  const indirizzo = new URLSearchParams({ n: richiesta.n, seme: semeUsato, formato: richiesta.formato });
  if (!richiesta.soluzioni) indirizzo.set('soluzioni', '0');
  history.replaceState(null, '', `?${indirizzo}`);
  const pagine = motore._libretto_pagine();
  const schemi = motore._libretto_schede();
  stato.textContent = `${schemi} ${schemi === 1 ? 'schema' : 'schemi'}, ${pagine} ${pagine === 1 ? 'pagina' : 'pagine'}, seme ${semeUsato}.`;
  return true;
}

/* An address with the form's state fills the form and lays the booklet out at once. A
   paper the list does not have is still read, so its message says what the address held. */
function dallIndirizzo() {
  const parametri = new URLSearchParams(location.search);
  if (![...parametri.keys()].some((c) => ['n', 'seme', 'formato', 'soluzioni'].includes(c))) {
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
  if (parametri.has('soluzioni')) {
    campoSoluzioni.checked = richiesta.soluzioni = parametri.get('soluzioni') !== '0';
  }
  prepara(richiesta);
}

function registraServiceWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((errore) => {
    console.warn('Schede di Gridolo: la copia per usarla senza rete non si può tenere:', errore);
  });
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
  registraServiceWorker();
}

avvia();
