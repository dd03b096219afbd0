/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The board's minus as the design shows it, as wide as the plus (written into the page by
   its build tool; a screen reader says it "meno"). The sign's value, which the engine
   reads and compares and the answer key shows, stays "-". */

const meno = document.documentElement.dataset.menoMostrato;

export const segnoMostrato = (segno) => (segno === '-' ? meno : segno);
