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

// The kept copy of a file, or nothing.
function tenuta(richiesta) {
  return caches.open(CACHE).then((cache) => cache.match(richiesta, { ignoreSearch: true }));
}

// A server that has not answered within a few seconds counts as out of reach too: a school's
// hung server must never hold the child's page while a copy of it is kept.
const ATTESA_SERVER_MS = 4000;

function primaIlServer(richiesta) {
  const dalServer = fetch(richiesta);
  const tardi = new Promise((risolvi) => {
    setTimeout(risolvi, ATTESA_SERVER_MS);
  })
    .then(() => tenuta(richiesta))
    .then((copia) => copia || dalServer);
  return Promise.race([dalServer.catch(() => tenuta(richiesta)), tardi]);
}

self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  if (richiesta.method !== 'GET' || new URL(richiesta.url).origin !== self.location.origin) {
    return;
  }
  // A page is asked of the server first, so a new release is the one the next load shows;
  // the kept copy only when the server cannot be reached. Every other file belongs to one
  // release alone, under its own address, and the kept copy of it is as good as any.
  if (richiesta.mode === 'navigate') {
    evento.respondWith(primaIlServer(richiesta));
    return;
  }
  evento.respondWith(tenuta(richiesta).then((copia) => copia || fetch(richiesta)));
});
