// Browser test of the preview page: headless Chromium (the system's) driven
// through puppeteer-core against a server of our own on 127.0.0.1.
//   node page_test.mjs PARTDRAFT OUTDIR
// Exit status 0 when every check passed; screenshots land in OUTDIR.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [partdraft, outDir] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const python = '/usr/bin/python3';
fs.mkdirSync(outDir, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

// the server: any free port, a bounded number of requests, ends by itself when idle
function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(partdraft, ['serve', '--port', '0', '--max-requests', '2000', '--idle-exit', '30'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ child, url: m[0] });
    });
    child.on('exit', (code) => reject(new Error(`server ended with ${code}: ${out}`)));
  });
}

const { child: server, url } = await startServer();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'partdraft-chromium-'));
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'partdraft-downloads-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  protocolTimeout: 30000,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 900 });
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));

  const version = () => page.$eval('#canvas', (c) => Number(c.dataset.version || 0));
  const svgText = () => page.$eval('#canvas svg', (s) => s.innerHTML);
  const extent = () => page.$eval('#canvas svg #drawing', (g) => { const b = g.getBBox(); return [b.x, b.width]; });
  const viewBox = () => page.$eval('#canvas svg', (s) => s.getAttribute('viewBox').split(' ').map(Number));
  async function drawnAfter(before) {
    await page.waitForFunction((v) => document.body.dataset.state === 'drawn'
      && Number(document.querySelector('#canvas').dataset.version || 0) > v, { timeout: 10000 }, before);
  }
  const field = (element) => `.field[data-element="${element}"]`;
  async function typeInto(element, text) {
    const input = await page.$(`${field(element)} input`);
    await input.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    await input.type(text);
  }

  // 1. the page loads and draws the first part
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'drawn', { timeout: 10000 });
  const options = await page.$$eval('#part option', (os) => os.map((o) => o.value));
  check(options.includes('stepped-pin') && options.includes('housed-part') && options.length === 10,
    `the part picker lists the ten parts (${options.length})`);

  // 2. pick a part: its picture, its form and its drawing
  let v = await version();
  await page.select('#part', 'stepped-pin');
  await drawnAfter(v);
  const picture = await page.$eval('#picture', (i) => ({ src: i.src, ok: i.complete && i.naturalWidth > 0 }));
  await page.waitForFunction(() => document.querySelector('#picture').naturalWidth > 0, { timeout: 5000 });
  check(picture.src.endsWith('/pictures/stepped-pin-21.png'), `the family's picture is shown (${picture.src})`);
  const fields = await page.$$eval('.field', (fs) => fs.map((f) => f.dataset.element));
  check(fields.length === 8 && fields.includes('11'), `the form has the pin's 8 inputs (${fields.length})`);
  await page.screenshot({ path: path.join(outDir, 'page-stepped-pin.png') });
  const before = { svg: await svgText(), extent: await extent() };

  // 3. change the overall length (R[11], 100 -> 130): the drawing follows; the
  //    side view runs from x = 0 to the overall length
  v = await version();
  await typeInto(11, '130');
  await drawnAfter(v);
  const after = { svg: await svgText(), extent: await extent() };
  check(after.svg !== before.svg, 'the SVG changes with the dimension');
  check(Math.abs(before.extent[0]) < 1e-3 && Math.abs(before.extent[1] - 100) < 1e-3
    && Math.abs(after.extent[0]) < 1e-3 && Math.abs(after.extent[1] - 130) < 1e-3,
    `the drawn side view spans x = 0 ... 100, then 0 ... 130 (${before.extent}; ${after.extent})`);
  check(page.url().includes('part=stepped-pin') && /[?&][^=]+=130(&|$)/.test(page.url()),
    `the address holds the changed value (${page.url()})`);
  const bookmark = page.url();

  // 4. break a rule (a text for a number, a value out of its range): the
  //    message beside the field, the last good drawing stays
  const name = await page.$eval(field(11), (f) => f.dataset.name);
  for (const [text, needle] of [['12x', 'number'], ['-5', '-5']]) {
    await typeInto(11, text);
    await page.waitForFunction((sel, n) => document.body.dataset.state === 'invalid'
      && document.querySelector(sel).textContent.includes(n), { timeout: 10000 }, `${field(11)} .message`, needle);
    const message = await page.$eval(`${field(11)} .message`, (m) => m.textContent);
    check(message.includes(name) && message.includes(needle), `"${text}": the message beside ${name} names it: "${message}"`);
    check(await page.$eval(field(11), (f) => f.classList.contains('invalid')), 'the field is marked');
    check(await svgText() === after.svg, 'the last good drawing stays while the input is invalid');
    check(await page.$eval('#canvas', (c) => c.classList.contains('stale')), 'the drawing is marked as the last valid one');
    check(await page.$eval('#downloads a', (a) => a.classList.contains('disabled')), 'downloads wait for a valid set');
  }
  await page.screenshot({ path: path.join(outDir, 'page-invalid.png') });
  v = await version();
  await typeInto(11, '130');
  await drawnAfter(v);
  check(await svgText() === after.svg, 'the drawing comes back when the value is fixed');

  // 5. download the DXF and audit it with ezdxf; its extents are the construction's
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#downloads a[data-format="dxf"]');
  let dxf = null;
  for (let i = 0; i < 100 && !dxf; i++) {
    await new Promise((r) => setTimeout(r, 100));
    dxf = fs.readdirSync(downloads).find((f) => f.endsWith('.dxf'));
  }
  check(dxf !== undefined && dxf !== null, `a DXF is downloaded (${dxf})`);
  if (dxf) {
    const audit = execFileSync(python, ['-c', `
import sys, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
box = bbox.extents(doc.modelspace())
print(len(auditor.errors), len(doc.modelspace()), box.extmin.x, box.extmax.x)
`, path.join(downloads, dxf)]).toString().trim().split(' ').map(Number);
    check(audit[0] === 0 && audit[1] > 0, `ezdxf audits the DXF clean (${audit[0]} errors, ${audit[1]} entities)`);
    check(Math.abs(audit[2]) < 1e-9 && Math.abs(audit[3] - 130) < 1e-9,
      `the DXF spans x = 0 ... 130 (${audit[2]} ... ${audit[3]})`);
  }

  // 6. zoom and pan change only what is shown
  const box0 = await viewBox();
  const canvas = await page.$('#canvas');
  const cb = await canvas.boundingBox();
  await page.mouse.move(cb.x + cb.width / 2, cb.y + cb.height / 2);
  await page.mouse.wheel({ deltaY: -400 });
  const box1 = await viewBox();
  check(box1[2] < box0[2] * 0.8, `the wheel zooms in (${box0[2].toFixed(1)} -> ${box1[2].toFixed(1)})`);
  await page.mouse.down();
  await page.mouse.move(cb.x + cb.width / 2 + 100, cb.y + cb.height / 2);
  await page.mouse.up();
  const box2 = await viewBox();
  check(box2[0] < box1[0] && box2[2] === box1[2], 'dragging pans');
  await page.click('#fit');
  check(JSON.stringify(await viewBox()) === JSON.stringify(box0), 'Fit shows the whole drawing again');

  // 7. another view and the sheet
  v = await version();
  await page.click('#tabs button[data-view="sheet"]');
  await drawnAfter(v);
  const sheetLines = await page.$$eval('#canvas svg line, #canvas svg path, #canvas svg circle', (l) => l.length);
  check(sheetLines > 0 && page.url().includes('view=sheet'), `the sheet is drawn (${sheetLines} elements)`);
  await page.screenshot({ path: path.join(outDir, 'page-sheet.png') });
  const endView = await page.$eval('#tabs button:nth-child(3)', (b) => b.dataset.view);
  v = await version();
  await page.click(`#tabs button[data-view="${endView}"]`);
  await drawnAfter(v);

  // 8. the bookmarked address gives the same drawing in a fresh page
  const again = await browser.newPage();
  await again.setViewport({ width: 1400, height: 900 });
  await again.goto(bookmark);
  await again.waitForFunction(() => document.body.dataset.state === 'drawn', { timeout: 10000 });
  check(await again.$eval('#canvas svg', (s) => s.innerHTML) === after.svg, 'the bookmark gives the same drawing');
  check(await again.$eval(`${field(11)} input`, (i) => i.value) === '130', 'and the same value in the form');
  await again.close();
  await page.bringToFront();

  // 9. reset to defaults
  v = await version();
  await page.click('#reset');
  await drawnAfter(v);
  await page.click('#tabs button:first-child');
  check(!/[?&][^=]+=130(&|$)/.test(page.url()), 'reset to defaults clears the changed values from the address');

  // the housed part, for the README
  v = await version();
  await page.goto(`${url}?part=housed-part&view=${encodeURIComponent((await page.$eval('#tabs button', (b) => b.dataset.view)))}`);
  await page.waitForFunction(() => document.body.dataset.state === 'drawn', { timeout: 10000 });
  await page.waitForFunction(() => document.querySelector('#picture').naturalWidth > 0, { timeout: 5000 });
  await page.screenshot({ path: path.join(outDir, 'page-housed-part.png') });

  check(pageErrors.length === 0, `no script errors on the page (${pageErrors.join('; ')})`);
} catch (e) {
  console.log(`FAIL ${e.stack}`);
  failures += 1;
} finally {
  await browser.close();
  server.kill('SIGTERM');
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(downloads, { recursive: true, force: true });
}
console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
