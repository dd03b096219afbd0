/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The cues through Web Audio: each file fetched and decoded once, on its first use; a new
   cue cuts off the one playing. Where the browser gives no sound, the game stays silent
   and says nothing. */

const avviso = 'suoni/avviso.wav';

let contesto = null;
let sorgente = null;
let ultimo = 0;
const decodificati = new Map();

function apriContesto() {
  if (!contesto) {
    const Contesto = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Contesto) {
      return null;
    }
    contesto = new Contesto();
  }
  if (contesto.state === 'suspended') {
    contesto.resume().catch(() => {});
  }
  return contesto;
}

function decodifica(file) {
  if (!decodificati.has(file)) {
    const promessa = fetch(file)
      .then((risposta) => {
        if (!risposta.ok) {
          throw new Error(`${file}: ${risposta.status}`);
        }
        return risposta.arrayBuffer();
      })
      .then((dati) => contesto.decodeAudioData(dati));
    // A failed file is tried again next time rather than remembered as broken.
    promessa.catch(() => decodificati.delete(file));
    decodificati.set(file, promessa);
  }
  return decodificati.get(file);
}

function ferma() {
  if (sorgente) {
    try {
      sorgente.stop();
    } catch {
      /* already over */
    }
    sorgente = null;
  }
}

function suona(buffer, turno) {
  // A cue that arrives decoded after a newer one was asked for stays silent.
  if (turno !== ultimo) {
    return;
  }
  ferma();
  sorgente = contesto.createBufferSource();
  sorgente.buffer = buffer;
  sorgente.connect(contesto.destination);
  sorgente.start();
}

/* Plays a cue; a file that cannot be had plays the alert sound instead, as the desktop
   game does. */
export function suonaFile(file) {
  const turno = ++ultimo;
  try {
    if (!apriContesto()) {
      return;
    }
    ferma();
    decodifica(file)
      .catch(() => decodifica(avviso))
      .then((buffer) => suona(buffer, turno))
      .catch((errore) => console.debug('Gridolo: cue not played', file, errore));
  } catch (errore) {
    // No sound in this browser: the game goes on silent; a developer can read why.
    console.debug('Gridolo: no Web Audio', errore);
  }
}

export const suonaLegno = () => suonaFile('suoni/legno.wav');
export const suonaBene = (v) => suonaFile(`suoni/bene/bene${v}.wav`);
export const suonaSbaglio = (v) => suonaFile(`suoni/male/sbaglio${v}.wav`);
