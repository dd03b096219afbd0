// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later
// Firefox for the web page's Python tests: puppeteer-core drives it over WebDriver BiDi,
// and this process takes one JSON request a line on stdin and answers each with one JSON
// line on stdout: {"id", "ok"} or {"id", "errore"}. The first request must be "avvia".
// Why it exists: Debian packages no geckodriver for Selenium to drive Firefox with, and
// puppeteer-core, the pinned client that speaks Firefox's WebDriver BiDi, runs only in
// Node; this bridge lets the Python tests (firefox.py) use it.
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

let browser = null;
let pagina = null;
const registro = [];
const rispondi = (risposta) => process.stdout.write(JSON.stringify(risposta) + '\n');

async function conTempo(ms, promessa) {
  let timer;
  const scaduto = new Promise((_, no) => {
    timer = setTimeout(() => no(new Error(`script timeout after ${ms} ms`)), ms);
  });
  try {
    return await Promise.race([promessa, scaduto]);
  } finally {
    clearTimeout(timer);
  }
}

// The page's argument list, where {"__selettore": css, "__indice": n} stands for the n-th
// element that matches.
const ARGOMENTI = `(argomenti) => argomenti.map(a => a && typeof a === 'object' && '__selettore' in a
  ? document.querySelectorAll(a.__selettore)[a.__indice] : a)`;

const comandi = {
  async avvia({ eseguibile, profilo, larghezza, altezza, prima, preferenze, schermo }) {
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: eseguibile,
      headless: !schermo,
      userDataDir: profilo,
      defaultViewport: { width: larghezza, height: altezza },
      handleSIGINT: false, handleSIGTERM: false, handleSIGHUP: false,
      extraPrefsFirefox: preferenze,
    });
    // The tab Firefox opens with never gets the focus: keys would press no button there.
    const [primaScheda] = await browser.pages();
    pagina = await browser.newPage();
    await primaScheda?.close();
    // BiDi's log events: the console's messages, and the page's errors, CSP's among them.
    pagina.on('console', (m) => registro.push({ level: m.type(), message: m.text(), source: 'console' }));
    pagina.on('pageerror', (e) => registro.push({ level: 'error', message: String(e), source: 'pageerror' }));
    if (prima) await pagina.evaluateOnNewDocument(prima);
    return browser.version();
  },
  async apri({ url }) {
    await pagina.goto(url, { waitUntil: 'load' });
  },
  async attiva() {
    await pagina.bringToFront();
  },
  async esegui({ codice, argomenti, asincrono, tempo }) {
    const corpo = asincrono
      ? `new Promise((fatto) => (function () { ${codice}\n }).apply(null, [...args, fatto]))`
      : `(async function () { ${codice}\n }).apply(null, args)`;
    const funzione = `async (argomenti) => { const args = (${ARGOMENTI})(argomenti); return ${corpo}; }`;
    // A string is evaluated by the driver, out of reach of the page's CSP.
    const valore = await conTempo(tempo, pagina.evaluate(
      `(${funzione})(${JSON.stringify(argomenti)})`));
    return valore === undefined ? null : valore;
  },
  async clic({ selettore, indice }) {
    const trovati = await pagina.$$(selettore);
    if (!trovati[indice]) throw new Error(`no element ${selettore} #${indice}`);
    await trovati[indice].click();
  },
  // Input in order, each step one of ["testo", "12"], ["premi" | "giu" | "su", key name],
  // ["muovi", x, y], ["clic_giu"], ["clic_su"], ["tocco_giu" | "tocco_muovi", x, y],
  // ["tocco_su"], ["pausa", ms].
  async azioni({ passi }) {
    const { keyboard, mouse, touchscreen } = pagina;
    const fai = {
      testo: (t) => keyboard.type(t), premi: (k) => keyboard.press(k),
      giu: (k) => keyboard.down(k), su: (k) => keyboard.up(k),
      muovi: (x, y) => mouse.move(x, y), clic_giu: () => mouse.down(), clic_su: () => mouse.up(),
      tocco_giu: (x, y) => touchscreen.touchStart(x, y),
      tocco_muovi: (x, y) => touchscreen.touchMove(x, y), tocco_su: () => touchscreen.touchEnd(),
      pausa: (ms) => new Promise((fatto) => setTimeout(fatto, ms)),
    };
    for (const [modo, ...valori] of passi) await fai[modo](...valori);
  },
  // The ids of the elements whose accessible name is `nome`.
  async conNome({ nome }) {
    const trovati = await pagina.$$(`aria/${nome}`);
    return Promise.all(trovati.map((e) => e.evaluate((n) => n.id)));
  },
  async finestra({ larghezza, altezza }) {
    await pagina.setViewport({ width: larghezza, height: altezza });
  },
  async schermata() {
    return pagina.screenshot({ encoding: 'base64' });
  },
  async stampa({ larghezza, altezza, margine, sfondo }) {
    const pdf = await pagina.pdf({
      width: `${larghezza}cm`, height: `${altezza}cm`, printBackground: sfondo,
      margin: { top: `${margine}cm`, bottom: `${margine}cm`, left: `${margine}cm`, right: `${margine}cm` },
    });
    return Buffer.from(pdf).toString('base64');
  },
  async registro() {
    return registro.splice(0);
  },
  async chiudi() {
    await browser?.close();
    browser = null;
  },
};

createInterface({ input: process.stdin }).on('line', async (riga) => {
  const { id, comando, ...argomenti } = JSON.parse(riga);
  try {
    rispondi({ id, ok: (await comandi[comando](argomenti)) ?? null });
  } catch (e) {
    rispondi({ id, errore: String(e?.message ?? e) });
  }
}).on('close', () => comandi.chiudi().finally(() => process.exit(0)));
