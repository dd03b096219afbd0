/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Texts to and from a page's WebAssembly module: UTF-8, each ended by a zero byte, the
   ones going in written into the room the module's spazio_testi gives. */

const codificatore = new TextEncoder();
const decodificatore = new TextDecoder();

/* The texts into the module's memory, all at once; where each one starts. */
export function scriviTesti(modulo, testi) {
  const codificati = testi.map((t) => codificatore.encode(t));
  const totale = codificati.reduce((n, c) => n + c.length + 1, 0);
  let puntatore = modulo._spazio_testi(totale);
  return codificati.map((c) => {
    modulo.HEAPU8.set(c, puntatore);
    modulo.HEAPU8[puntatore + c.length] = 0;
    const inizio = puntatore;
    puntatore += c.length + 1;
    return inizio;
  });
}

export function leggiTesto(modulo, puntatore) {
  const byte = modulo.HEAPU8;
  let fine = puntatore;
  while (byte[fine] !== 0) fine += 1;
  return decodificatore.decode(byte.subarray(puntatore, fine));
}
