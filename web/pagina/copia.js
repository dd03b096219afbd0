/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Both pages keep the same offline copy of the whole folder through one service worker;
   without it they still work while online. */

export function tieniCopia() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker
    .register('sw.js')
    .catch((errore) => console.debug('no offline copy:', errore));
}
