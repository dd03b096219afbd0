/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Keeps the game's files so it plays offline after the first visit. The version is the
   files' own digest, written in at build time: a new release gets a new cache and the old
   one is removed. */

const VERSIONE = '@VERSIONE@';
const FILE = [@FILE@];
const CACHE = `gridolo-${VERSIONE}`;

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILE))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches
      .keys()
      .then((nomi) => Promise.all(nomi.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  if (richiesta.method !== 'GET' || new URL(richiesta.url).origin !== self.location.origin) {
    return;
  }
  evento.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(richiesta, { ignoreSearch: true }))
      .then((tenuta) => tenuta || fetch(richiesta)),
  );
});
