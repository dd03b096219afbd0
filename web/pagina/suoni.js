/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The cues through Web Audio: each file fetched and decoded once, on its first use; a new
   cue cuts off the one playing. The audio context is opened on the child's first gesture,
   before any cue, since some browsers keep a context opened later suspended or frozen for
   a second or more and the first cue would be lost. Where the browser gives no sound, the
   game stays silent and says nothing. */

const avviso = 'suoni/avviso.mp3';

let accesi = true;
let contesto = null;
let sorgente = null;
let ultimo = 0;
const scaricati = new Map();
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

/* Memoizes what `crea` promises for a file; a failed file is tried again next time rather
   than remembered as broken. */
function unaVolta(mappa, file, crea) {
  if (!mappa.has(file)) {
    const promessa = crea();
    promessa.catch(() => mappa.delete(file));
    mappa.set(file, promessa);
  }
  return mappa.get(file);
}

// The cues lie beside this module, wherever the page itself is.
function scarica(file) {
  return unaVolta(scaricati, file, () =>
    fetch(new URL(file, import.meta.url)).then((risposta) => {
      if (!risposta.ok) {
        throw new Error(`${file}: ${risposta.status}`);
      }
      return risposta.arrayBuffer();
    }),
  );
}

// Decoding takes the bytes it is given, so it gets a copy.
function decodifica(file) {
  return unaVolta(decodificati, file, () =>
    scarica(file).then((dati) => contesto.decodeAudioData(dati.slice(0))),
  );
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
  if (!accesi) {
    return;
  }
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

const legno = 'suoni/legno.mp3';

/* Fetches the wood sound at once, and opens the audio context on the first pointerdown or
   keydown anywhere on the page and decodes the wood sound then, so the first NUOVO is heard
   whole. A touch allows sound only once the finger lifts, so each gesture resumes the
   context until it runs. */
export function preparaSuoni() {
  scarica(legno).catch(() => {});
  const gesti = ['pointerdown', 'pointerup', 'keydown'];
  const apri = () => {
    try {
      const primo = !contesto;
      if (!apriContesto()) {
        return;
      }
      if (primo) {
        decodifica(legno).catch(() => {});
      }
      if (contesto.state === 'running') {
        gesti.forEach((g) => document.removeEventListener(g, apri, true));
      }
    } catch (errore) {
      console.debug('Gridolo: no Web Audio', errore);
    }
  };
  gesti.forEach((g) => document.addEventListener(g, apri, true));
}

/* Off, no cue plays (one playing is cut off) and nothing else changes; on again, the next
   cue is heard. */
export function accendiSuoni(acceso) {
  accesi = acceso;
  if (!accesi) {
    ferma();
  }
}

export const suonaLegno = () => suonaFile(legno);
export const suonaBene = (v) => suonaFile(`suoni/bene/bene${v}.mp3`);
export const suonaSbaglio = (v) => suonaFile(`suoni/male/sbaglio${v}.mp3`);
