/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Only in the page built for the tests: the draws listed after '#' in the address come
   first, before the clock's, so a test knows the boards. */
import { avvia } from './gridolo.js';

const estrazioni = decodeURIComponent(location.hash.slice(1))
  .split(',')
  .filter((r) => r !== '')
  .map(Number);
avvia((motore) => estrazioni.forEach((r) => motore._gridolo_prova_estrazione(r)));
