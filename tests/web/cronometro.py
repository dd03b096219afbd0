# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Run before a page's own scripts: notes the first click and the moment the first cue's
audio clock moves, in window.__primoClic and window.__primoSuono (performance.now())."""

CRONOMETRO = """
window.__primoClic = null;
window.__primoSuono = null;
document.addEventListener('click', () => {
  window.__primoClic ??= performance.now();
}, true);
const parti = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...a) {
  const risultato = parti.apply(this, a);
  if (window.__primoSuono === null) {
    const contesto = this.context;
    const inizio = contesto.currentTime;
    window.__primoSuono = -1;
    const guarda = () => {
      if (contesto.currentTime > inizio) {
        window.__primoSuono = performance.now();
      } else {
        setTimeout(guarda, 1);
      }
    };
    guarda();
  }
  return risultato;
};
"""
