// The preview page: a form generated from the part's parameters, the drawing
// redrawn as the values change, and the values kept in the page's address so
// that a drawing can be bookmarked or shared.
'use strict';

const $ = (id) => document.getElementById(id);
const DEBOUNCE_MS = 150;

const state = {
  parts: [],
  part: null,        // the part's description with its parameters
  view: null,        // a view name, or 'sheet'
  values: {},        // parameter name -> text as typed (only those that differ from the default)
  timer: 0,
  sequence: 0,       // the latest draw request; older answers are dropped
  shown: null,       // part and view of the drawing on screen (to keep zoom across redraws)
  fitBox: null,      // viewBox of the drawing as drawn
  box: null,         // viewBox shown (zoomed and panned)
  zoomed: false,     // the user moved the box away from the fitted one
  version: 0,        // drawings shown so far (the browser test waits on it)
};

function setState(s) { document.body.dataset.state = s; }

async function getJSON(url, options) {
  const res = await fetch(url, options);
  let body = null;
  try { body = await res.json(); } catch (e) { body = { error: `${res.status} ${res.statusText}` }; }
  return { status: res.status, body };
}

// --- the parameter set -------------------------------------------------------

// A typed value as the set carries it: a number when it reads as one, else the
// text itself, so that the server names what is wrong with it.
function valueOf(text) {
  const t = text.trim();
  if (t !== '' && /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) {
    const n = Number(t);
    if (Number.isFinite(n)) return n;
  }
  return text;
}

function currentSet() {
  const set = { part: state.part.name };
  if (state.view && state.view !== 'sheet') set.view = state.view;
  else set.view = state.part.views[0].name;
  for (const [name, text] of Object.entries(state.values)) set[name] = valueOf(text);
  return set;
}

function writeAddress() {
  const q = new URLSearchParams();
  q.set('part', state.part.name);
  q.set('view', state.view);
  for (const [name, text] of Object.entries(state.values)) q.set(name, text);
  history.replaceState(null, '', `${location.pathname}?${q.toString()}`);
}

function updateDownloads(valid) {
  const set = JSON.stringify(currentSet());
  const sheet = state.view === 'sheet' ? '1' : '0';
  for (const a of document.querySelectorAll('#downloads a')) {
    const q = new URLSearchParams({ format: a.dataset.format, sheet, set });
    a.href = `/api/export?${q.toString()}`;
    a.classList.toggle('disabled', !valid);
    a.setAttribute('aria-disabled', valid ? 'false' : 'true');
  }
}

// --- the form ----------------------------------------------------------------

function formatNumber(v) { return Number.isInteger(v) ? String(v) : String(+v.toPrecision(12)); }

function hintOf(p) {
  const parts = [`default ${formatNumber(p.default)}`];
  const above = p.above !== undefined && p.above !== null;
  if (above && p.max !== null) parts.push(`above ${formatNumber(p.above)}, at most ${formatNumber(p.max)}`);
  else if (above) parts.push(`above ${formatNumber(p.above)}`);
  else if (p.min !== null && p.max !== null) parts.push(`${formatNumber(p.min)} … ${formatNumber(p.max)}`);
  else if (p.min !== null) parts.push(`at least ${formatNumber(p.min)}`);
  else if (p.max !== null) parts.push(`at most ${formatNumber(p.max)}`);
  if (p.kind && p.kind !== 'length') parts.push(p.kind);
  if (p.views && p.views.length && p.views.length < state.part.views.length)
    parts.push(`read by ${p.views.map((c) => (state.part.views.find((v) => v.code === c) || { name: c }).name).join(', ')}`);
  if (p.views && !p.views.length) parts.push('read by no view');
  return parts.join(' · ');
}

function buildForm() {
  const form = $('form');
  form.replaceChildren();
  const groups = new Map();
  for (const g of state.part.groups || []) groups.set(g, []);
  for (const p of state.part.params) {
    if (!groups.has(p.group)) groups.set(p.group, []);
    groups.get(p.group).push(p);
  }
  for (const [group, params] of groups) {
    if (!params.length) continue;
    const fs = document.createElement('fieldset');
    const legend = document.createElement('legend');
    legend.textContent = group === 'unread' ? 'Read by no view'
      : group.charAt(0).toUpperCase() + group.slice(1).replace(/[-_]/g, ' ');
    fs.append(legend);
    for (const p of params) fs.append(buildField(p));
    form.append(fs);
  }
}

function buildField(p) {
  const row = document.createElement('div');
  row.className = 'field';
  row.dataset.name = p.name;
  row.dataset.element = String(p.element);
  const id = `p-${p.name}`;
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = p.name;
  const el = document.createElement('span');
  el.className = 'element';
  el.textContent = `R[${p.element}]`;
  label.append(el);
  const input = document.createElement('input');
  input.id = id;
  input.name = p.name;
  input.inputMode = 'decimal';
  input.spellcheck = false;
  input.value = p.name in state.values ? state.values[p.name] : formatNumber(p.default);
  input.addEventListener('input', () => onInput(p, input));
  const unit = document.createElement('span');
  unit.className = 'unit';
  unit.textContent = p.unit === 'deg' ? '°' : (p.unit || '');
  const meaning = document.createElement('div');
  meaning.className = 'meaning';
  meaning.textContent = p.meaning || '';
  const hint = document.createElement('div');
  hint.className = 'hint';
  hint.textContent = hintOf(p);
  const message = document.createElement('div');
  message.className = 'message';
  message.id = `m-${p.name}`;
  input.setAttribute('aria-describedby', message.id);
  row.append(label, input, unit, meaning, hint, message);
  markChanged(row, p, input.value);
  return row;
}

function markChanged(row, p, text) {
  const v = valueOf(text);
  row.classList.toggle('changed', !(typeof v === 'number' && v === p.default));
}

function onInput(p, input) {
  const v = valueOf(input.value);
  if (typeof v === 'number' && v === p.default) delete state.values[p.name];
  else state.values[p.name] = input.value;
  markChanged(input.closest('.field'), p, input.value);
  showChangedCount();
  writeAddress();
  scheduleDraw();
}

function showChangedCount() {
  const n = Object.keys(state.values).length;
  $('changed').textContent = n ? `${n} changed from the defaults` : 'all defaults';
}

function resetToDefaults() {
  state.values = {};
  for (const p of state.part.params) {
    const row = document.querySelector(`.field[data-name="${CSS.escape(p.name)}"]`);
    row.querySelector('input').value = formatNumber(p.default);
    markChanged(row, p, row.querySelector('input').value);
  }
  showChangedCount();
  writeAddress();
  drawNow();
}

// --- messages ----------------------------------------------------------------

function showProblems(problems) {
  for (const row of document.querySelectorAll('.field')) {
    row.classList.remove('invalid');
    row.querySelector('.message').textContent = '';
  }
  const general = [];
  for (const p of problems) {
    const row = p.param ? document.querySelector(`.field[data-name="${CSS.escape(p.param)}"]`) : null;
    if (row) {
      row.classList.add('invalid');
      const m = row.querySelector('.message');
      m.textContent = m.textContent ? `${m.textContent} ${p.message}` : p.message;
    } else {
      general.push(p.message);
    }
  }
  const box = $('problems');
  box.replaceChildren();
  if (problems.length) {
    const fieldCount = problems.length - general.length;
    const lead = document.createElement('div');
    lead.textContent = fieldCount
      ? `${fieldCount} value${fieldCount > 1 ? 's' : ''} break${fieldCount > 1 ? '' : 's'} a rule (see the form); the drawing is not updated.`
      : 'The parameter set cannot be drawn:';
    box.append(lead);
    if (general.length) {
      const ul = document.createElement('ul');
      for (const g of general) {
        const li = document.createElement('li');
        li.textContent = g;
        ul.append(li);
      }
      box.append(ul);
    }
  }
  box.hidden = problems.length === 0;
}

function showWarnings(list) {
  const ul = $('warning-list');
  ul.replaceChildren();
  for (const w of list) {
    const li = document.createElement('li');
    li.textContent = w;
    ul.append(li);
  }
  $('warnings').hidden = list.length === 0;
}

// --- drawing -----------------------------------------------------------------

function scheduleDraw() {
  clearTimeout(state.timer);
  state.timer = setTimeout(drawNow, DEBOUNCE_MS);
}

async function drawNow() {
  clearTimeout(state.timer);
  const sequence = ++state.sequence;
  const set = currentSet();
  const sheet = state.view === 'sheet';
  $('busy').hidden = false;
  setState('drawing');
  let reply;
  try {
    reply = await getJSON(`/api/draw${sheet ? '?sheet=1' : ''}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(set),
    });
  } catch (e) {
    reply = { status: 0, body: { error: `the server does not answer (${e.message})` } };
  }
  if (sequence !== state.sequence) return;  // a newer request is under way
  $('busy').hidden = true;
  if (reply.status === 200) {
    showProblems([]);
    showSvg(reply.body.svg, `${state.part.name}/${state.view}`);
    showWarnings(reply.body.warnings || []);
    $('canvas').classList.remove('stale');
    updateDownloads(true);
    setState('drawn');
  } else {
    const problems = reply.body.problems || [{ param: null, message: reply.body.error || `error ${reply.status}` }];
    showProblems(problems);
    $('canvas').classList.toggle('stale', !!$('canvas').firstChild);
    updateDownloads(false);
    setState('invalid');
  }
}

function showSvg(text, key) {
  const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
  const svg = document.importNode(doc.documentElement, true);
  const vb = svg.getAttribute('viewBox').split(/[\s,]+/).map(Number);
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
  const fit = { x: vb[0], y: vb[1], w: vb[2], h: vb[3] };
  // the same view redrawn keeps the zoom the user chose; else it is fitted
  if (state.shown !== key || !state.box || !state.zoomed) {
    state.box = { ...fit };
    state.zoomed = false;
  }
  state.fitBox = fit;
  state.shown = key;
  $('canvas').replaceChildren(svg);
  applyBox();
  state.version += 1;
  $('canvas').dataset.version = String(state.version);
}

function applyBox() {
  const svg = $('canvas').querySelector('svg');
  if (!svg || !state.box) return;
  const b = state.box;
  svg.setAttribute('viewBox', `${b.x} ${b.y} ${b.w} ${b.h}`);
}

// Drawing units per screen pixel of the shown box.
function unitsPerPixel() {
  const r = $('canvas').getBoundingClientRect();
  return Math.max(state.box.w / r.width, state.box.h / r.height);
}

// The drawing point under a screen position.
function pointAt(clientX, clientY) {
  const r = $('canvas').getBoundingClientRect();
  const k = unitsPerPixel();
  const b = state.box;
  return {
    x: b.x + b.w / 2 + (clientX - (r.left + r.width / 2)) * k,
    y: b.y + b.h / 2 + (clientY - (r.top + r.height / 2)) * k,
  };
}

function zoom(factor, clientX, clientY) {
  if (!state.box) return;
  const r = $('canvas').getBoundingClientRect();
  if (clientX === undefined) { clientX = r.left + r.width / 2; clientY = r.top + r.height / 2; }
  const p = pointAt(clientX, clientY);
  const b = state.box;
  const w = Math.min(Math.max(b.w * factor, state.fitBox.w / 200), state.fitBox.w * 20);
  const f = w / b.w;
  state.box = { x: p.x - (p.x - b.x) * f, y: p.y - (p.y - b.y) * f, w: b.w * f, h: b.h * f };
  state.zoomed = true;
  applyBox();
}

function fit() {
  if (!state.fitBox) return;
  state.box = { ...state.fitBox };
  state.zoomed = false;
  applyBox();
}

function setupCanvas() {
  const canvas = $('canvas');
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    zoom(Math.pow(1.0015, e.deltaY), e.clientX, e.clientY);
  }, { passive: false });
  let drag = null;
  canvas.addEventListener('pointerdown', (e) => {
    if (!state.box || e.button !== 0) return;
    drag = { x: e.clientX, y: e.clientY, box: { ...state.box }, k: unitsPerPixel() };
    canvas.setPointerCapture(e.pointerId);
    canvas.classList.add('panning');
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!drag) return;
    state.box = { ...drag.box, x: drag.box.x - (e.clientX - drag.x) * drag.k, y: drag.box.y - (e.clientY - drag.y) * drag.k };
    state.zoomed = true;
    applyBox();
  });
  const end = () => { drag = null; canvas.classList.remove('panning'); };
  canvas.addEventListener('pointerup', end);
  canvas.addEventListener('pointercancel', end);
  canvas.addEventListener('dblclick', fit);
  $('zoom-in').addEventListener('click', () => zoom(1 / 1.25));
  $('zoom-out').addEventListener('click', () => zoom(1.25));
  $('fit').addEventListener('click', fit);
}

// --- views and parts ---------------------------------------------------------

function buildTabs() {
  const nav = $('tabs');
  nav.replaceChildren();
  const tabs = state.part.views.map((v) => ({ name: v.name, code: v.code, label: v.label }));
  tabs.push({ name: 'sheet', label: 'sheet of all views' });
  for (const t of tabs) {
    const b = document.createElement('button');
    b.type = 'button';
    b.role = 'tab';
    b.dataset.view = t.name;
    if (t.code !== undefined) {
      b.innerHTML = '<span class="code"></span>';
      b.querySelector('.code').textContent = String(t.code);
      b.append(t.name);
      b.title = t.label;
    } else {
      b.textContent = 'Sheet';
      b.title = t.label;
    }
    b.addEventListener('click', () => selectView(t.name));
    nav.append(b);
  }
  markTab();
}

function markTab() {
  for (const b of $('tabs').querySelectorAll('button'))
    b.setAttribute('aria-selected', b.dataset.view === state.view ? 'true' : 'false');
  // parameters the shown view does not read are dimmed
  const view = state.part.views.find((v) => v.name === state.view);
  for (const p of state.part.params) {
    const row = document.querySelector(`.field[data-name="${CSS.escape(p.name)}"]`);
    if (row) row.classList.toggle('idle', !!view && !!p.views && !p.views.includes(view.code));
  }
}

function selectView(name) {
  state.view = name;
  markTab();
  writeAddress();
  drawNow();
}

async function selectPart(name, values, view) {
  const reply = await getJSON(`/api/parts/${encodeURIComponent(name)}`);
  if (reply.status !== 200) {
    showProblems([{ param: null, message: reply.body.error }]);
    setState('invalid');
    return;
  }
  state.part = reply.body;
  state.values = {};
  const known = new Set(state.part.params.map((p) => p.name));
  const unknown = [];
  for (const [k, v] of Object.entries(values || {})) {
    if (known.has(k)) state.values[k] = v;
    else unknown.push(k);
  }
  const views = state.part.views.map((v) => v.name);
  state.view = view === 'sheet' || views.includes(view) ? view : views[0];
  state.shown = null;
  $('part').value = state.part.name;
  $('part-title').textContent = state.part.purpose || (state.part.title !== state.part.name ? state.part.title : '');
  $('picture').src = state.part.picture || '';
  $('picture').alt = `${state.part.name}: the family's example drawing`;
  $('picture').hidden = !state.part.picture;
  $('picture-caption').textContent = `${state.part.title && state.part.title !== state.part.name ? state.part.title + ': ' : ''}${state.part.name} (${state.part.entry}), the example`;
  buildForm();
  buildTabs();
  showChangedCount();
  writeAddress();
  await drawNow();
  if (unknown.length)
    showProblems([{ param: null, message: `the address names parameters that ${state.part.name} does not have: ${unknown.join(', ')}` }]);
}

async function start() {
  setupCanvas();
  $('reset').addEventListener('click', resetToDefaults);
  const reply = await getJSON('/api/parts');
  state.parts = reply.body;
  const select = $('part');
  for (const p of state.parts) {
    const o = document.createElement('option');
    o.value = p.name;
    o.textContent = p.title && p.title !== p.name ? `${p.name} — ${p.title}` : p.name;
    select.append(o);
  }
  select.addEventListener('change', () => selectPart(select.value, {}, null));
  const q = new URLSearchParams(location.search);
  const part = q.get('part');
  const view = q.get('view');
  const values = {};
  for (const [k, v] of q) if (k !== 'part' && k !== 'view') values[k] = v;
  const known = state.parts.some((p) => p.name === part);
  await selectPart(known ? part : state.parts[0].name, known ? values : {}, known ? view : null);
}

start();
