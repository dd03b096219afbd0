/* SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The editable drop-down, as the WAI-ARIA combobox pattern has it: the box stays a text box
   to type in; its arrow, Down or Alt+Down opens the list of entries; Up and Down go through
   them, Enter or a click or tap picks one, Escape closes the list. Enter with the list
   closed is left to the page. */

export function tendina(casella) {
  const freccia = document.getElementById(`${casella.id}_freccia`);
  const elenco = document.getElementById(casella.getAttribute('aria-controls'));
  const voci = () => [...elenco.children];
  const aperta = () => !elenco.hidden;
  let attiva = -1;

  function evidenzia(k) {
    attiva = k;
    voci().forEach((voce, i) => voce.setAttribute('aria-selected', String(i === k)));
    if (k >= 0) {
      casella.setAttribute('aria-activedescendant', voci()[k].id);
      voci()[k].scrollIntoView({ block: 'nearest' });
    } else {
      casella.removeAttribute('aria-activedescendant');
    }
  }

  function mostra(aprire) {
    elenco.hidden = !aprire;
    for (const el of [casella, freccia]) {
      el.setAttribute('aria-expanded', String(aprire));
    }
  }

  // An empty list (after printing) is never opened.
  function apri(k) {
    if (voci().length > 0) {
      mostra(true);
      evidenzia(k);
    }
  }

  function chiudi() {
    mostra(false);
    evidenzia(-1);
  }

  function scegli(voce) {
    casella.value = voce.textContent;
    chiudi();
  }

  // Down opens at the entry the box already holds, or at the first.
  const diQuesta = () => Math.max(0, voci().findIndex((v) => v.textContent === casella.value));

  casella.addEventListener('keydown', (evento) => {
    const n = voci().length;
    if (evento.key === 'ArrowDown' && evento.altKey) {
      if (!aperta()) {
        apri(-1);
      }
    } else if (evento.key === 'ArrowUp' && evento.altKey) {
      if (aperta()) {
        chiudi();
      }
    } else if (evento.key === 'ArrowDown') {
      aperta() ? evidenzia((attiva + 1) % n) : apri(diQuesta());
    } else if (evento.key === 'ArrowUp') {
      aperta() ? evidenzia(attiva <= 0 ? n - 1 : attiva - 1) : apri(n - 1);
    } else if (evento.key === 'Enter' && aperta() && !evento.isComposing) {
      attiva >= 0 ? scegli(voci()[attiva]) : chiudi();
    } else if (evento.key === 'Escape' && aperta()) {
      chiudi();
    } else {
      if (evento.key === 'Tab' && aperta()) {
        chiudi();
      }
      return;
    }
    evento.preventDefault();
  });
  casella.addEventListener('input', () => aperta() && chiudi());

  // A press on the arrow or the list leaves the focus where it was: a touch on them does
  // not bring up the keyboard.
  for (const el of [freccia, elenco]) {
    el.addEventListener('mousedown', (evento) => evento.preventDefault());
  }
  freccia.addEventListener('click', () => (aperta() ? chiudi() : apri(-1)));
  elenco.addEventListener('click', (evento) => {
    const voce = evento.target.closest('[role="option"]');
    if (voce) {
      scegli(voce);
    }
  });
  // A press or the focus anywhere else closes the list.
  const fuori = (evento) => {
    if (aperta() && ![casella, freccia, elenco].some((el) => el.contains(evento.target))) {
      chiudi();
    }
  };
  document.addEventListener('pointerdown', fuori, true);
  document.addEventListener('focusin', fuori);

  return {
    /* Takes every entry away for good, as printing does: the box is a plain text box
       from then on. */
    svuota() {
      chiudi();
      elenco.replaceChildren();
      for (const attributo of ['role', 'aria-autocomplete', 'aria-expanded', 'aria-controls']) {
        casella.removeAttribute(attributo);
      }
    },
  };
}
