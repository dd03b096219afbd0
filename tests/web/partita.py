# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the web page's board and playing it as a child would, for the page's tests."""

from browser import By


# The board shows its minus as U+2212, as wide as the plus; the sign's value is "-".
MENO = "\u2212"


def celle(driver):
    """The values shown in the nine number cells and the six sign cells, each sign as the
    value it shows."""
    numeri, segni = driver.execute_script(
        "const v = (id) => document.querySelector('#' + id + ' .valore').textContent;"
        "return [[...Array(9).keys()].map(k => v('Label1_' + k)),"
        " [...Array(6).keys()].map(j => v('Label2_' + j))]")
    return [numeri, [s.replace(MENO, "-") for s in segni]]


def coperti(driver):
    """The number cell under the blot and the sign cell under the cloth, by their places."""
    return driver.execute_script("""
        const sotto = (c, nome, n) => [...Array(n).keys()].filter(e => {
          const x = document.getElementById(nome + '_' + e);
          return x.offsetLeft === c.offsetLeft && x.offsetTop === c.offsetTop; });
        return [sotto(macchia, 'Label1', 9), sotto(stoffa, 'Label2', 6)];""")


def fa(a, segno, b):
    return a + b if segno == "+" else a - b


def equazioni():
    """Each row and column as (first, sign, second, result) cell numbers."""
    righe = [(3 * r, r, 3 * r + 1, 3 * r + 2) for r in range(3)]
    colonne = [(c, 3 + c, c + 3, c + 6) for c in range(3)]
    return righe + colonne


def valgono(numeri, segni):
    return all(fa(numeri[a], segni[s], numeri[b]) == numeri[r] for a, s, b, r in equazioni())


def risolvi(numeri, segni, k, j):
    """The covered number and sign, found from the equations the player can read."""
    for a, s, b, r in equazioni():
        if k in (a, b, r) and s != j:
            n = {i: numeri[i] for i in (a, b, r) if i != k}
            if k == r:
                valore = fa(n[a], segni[s], n[b])
            elif k == a:
                valore = n[r] - n[b] if segni[s] == "+" else n[r] + n[b]
            else:
                valore = n[r] - n[a] if segni[s] == "+" else n[a] - n[r]
            break
    numeri = {**numeri, k: valore}
    a, s, b, r = next(e for e in equazioni() if e[1] == j)
    segno = "+" if fa(numeri[a], "+", numeri[b]) == numeri[r] else "-"
    return valore, segno


def numeri_e_segni(driver):
    testi, segni = celle(driver)
    return {k: int(t) for k, t in enumerate(testi) if t}, dict(enumerate(segni))


def turno(driver):
    """A new turn by a click on NUOVO; gives the cells covered and their values."""
    driver.find_element(By.ID, "nuovo").click()
    return turno_in_corso(driver)


def turno_in_corso(driver):
    """The cells covered in the turn on the board, and their values."""
    (k,), (j,) = coperti(driver)
    numeri, segni = numeri_e_segni(driver)
    return k, j, *risolvi(numeri, segni, k, j)


def rispondi(driver, numero, segno):
    """Types both answers and clicks INVIO; gives the feedback and the score shown."""
    for id, testo in (("Text1", numero), ("Combo1", segno)):
        driver.execute_script("document.getElementById(arguments[0]).value = ''", id)
        if testo:
            driver.find_element(By.ID, id).send_keys(testo)
    driver.find_element(By.ID, "INVIO").click()
    return stato(driver)


def stato(driver):
    return driver.execute_script(
        "return {feedback: Label6.textContent, punteggio: Label7.hidden ? null : Label7.textContent,"
        " dialogo: avviso.open}")
