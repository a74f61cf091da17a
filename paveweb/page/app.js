'use strict';
// The design page. The form of each program is built from its design-file key table
// (GET /api/<program>/keys) and its aircraft list (GET /api/<program>/aircraft). The
// form is held as a model { values, arrays, tables } of texts, written as a design
// file (TOML) and designed by POST /api/<program>/design a moment after each change;
// the answer's problems are shown at their fields. Nothing is kept on the server.

const DEBOUNCE_MS = 250;
// What a new design starts from: the answers the engineer is most likely to give
// first; every other field takes the default of the key table.
const STARTERS = {
  flexpave: { values: { frost_code: '-1', base_course: 'P-209' }, arrays: { mix: [{}] }, tables: {} },
  rigidpave: { values: {}, arrays: { mix: [{}] }, tables: {} },
};
// The headline figures of a design: label and path in the JSON results.
const HEADLINES = {
  flexpave: [['Total thickness', 'total_above_subgrade.thickness_in'],
             ['Base course, critical area', 'traffic_areas.critical.base_in']],
  rigidpave: [['Slab, critical area', 'new_pavement.critical.shown_thickness_in'],
              ['Slab thickness', 'slab.thickness_in']],
};
// The thickness tables by traffic area, where each program's results hold them.
const AREA_TABLES = ['traffic_areas', 'new_pavement', 'overlay.areas'];
// Results in SI units: the key suffix of the US unit, the factor and the SI unit.
const UNITS = [['_sq_in_per_ft', 2116.67, 'mm²/m', 'sq in/ft'], ['_in', 25.4, 'mm', 'in'],
               ['_lb', 0.45359237, 'kg', 'lb'], ['_psi', 0.006894757, 'MPa', 'psi'],
               ['_pci', 0.2714471, 'MN/m³', 'pci'], ['_ft', 0.3048, 'm', 'ft']];
const NUMBER = /^[+-]?(\d[\d_]*)(\.\d[\d_]*)?([eE][+-]?\d+)?$/;

const $ = (id) => document.getElementById(id);
const loaded = {};          // program -> { keys, aircraft }
const models = {};          // program -> the form model while another tab is shown
let program = 'flexpave';
let answer = null;          // the last design answer (200)
let chart = null;           // the last chart answer (200)
let timer = 0;
let sequence = 0;           // requests answered out of turn are dropped
const urls = {};

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (name === 'text') node.textContent = value;
    else if (value !== undefined && value !== null && value !== false) node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}

function words(name) {
  const text = name.replace(/_/g, ' ').replace(/\bcbr\b/, 'CBR');
  return text.charAt(0).toUpperCase() + text.slice(1);
}

// ---- the form

function sections() { return loaded[program].keys.sections; }

function orderedSections() {
  const all = sections();
  return [...all.filter((s) => s.kind === 'top'),
          ...all.filter((s) => s.kind === 'array' && s.name !== 'mix'),
          ...all.filter((s) => s.kind === 'array' && s.name === 'mix'),
          ...all.filter((s) => s.kind === 'table')];
}

function hintText(key) {
  const parts = [];
  if (key.accepted && key.accepted !== 'any') parts.push(key.accepted);
  if (key.default.kind !== 'required') parts.push('default: ' + key.default.text);
  else parts.push('required');
  return parts.join('; ');
}

// The input of `key` at the field path `path` ("subgrade_cbr", "mix[2].load").
function control(key, path, value, label) {
  const id = 'f-' + path;
  const common = { id, 'data-path': path, 'aria-describedby': 'h-' + path + ' err-' + path,
                   title: key.doc };
  let input;
  if (key.name === 'aircraft') {
    input = element('select', common, element('option', { value: '', text: '— choose an aircraft —' }));
    const names = loaded[program].aircraft.aircraft.map((a) => a.name);
    for (const name of definedAircraft) if (!names.includes(name)) names.push(name);
    if (value && !names.includes(value)) names.push(value);
    for (const name of names) input.append(element('option', { value: name, text: name }));
  } else if (key.type === 'choice' || key.type === 'boolean') {
    const choices = key.type === 'boolean' ? ['true', 'false'] : key.choices;
    const blank = key.default.kind === 'required' ? '— choose —' : '(default: ' + key.default.text + ')';
    input = element('select', common, element('option', { value: '', text: blank }));
    for (const choice of choices) input.append(element('option', { value: choice, text: choice }));
  } else {
    const placeholder = key.default.kind === 'value' && key.default.value !== '' ? String(key.default.value) : '';
    input = element('input', { ...common, type: 'text', placeholder,
                               inputmode: key.type === 'string' ? undefined : 'decimal',
                               maxlength: key.max_length, autocomplete: 'off' });
  }
  input.value = value ?? '';
  if (label) input.setAttribute('aria-label', label);
  return input;
}

// " (lb)" after a key's name, unless the unit says no more than the name.
function unitSuffix(key) {
  const name = words(key.name).toLowerCase();
  return key.unit && !name.endsWith(key.unit.toLowerCase()) ? ' (' + key.unit + ')' : '';
}

function field(key, path, value) {
  const unit = unitSuffix(key);
  return element('div', { class: 'field' },
    element('label', { for: 'f-' + path, text: words(key.name) + unit }),
    control(key, path, value),
    element('span', { class: 'hint', id: 'h-' + path, text: hintText(key) }),
    element('span', { class: 'error', id: 'err-' + path, role: 'alert' }));
}

function entryFields(section, index, values) {
  const box = element('div', { class: 'entry', id: 'e-' + section.name + '[' + index + ']' });
  const remove = element('button', { type: 'button', text: 'Remove',
                                     'aria-label': 'Remove ' + section.name + ' ' + index });
  remove.addEventListener('click', () => removeEntry(section.name, index));
  box.append(element('div', { class: 'entry-head' }, element('span', { text: words(section.name) + ' ' + index }), remove),
             element('span', { class: 'entry-error', id: 'err-' + section.name + '[' + index + ']', role: 'alert' }));
  for (const key of section.keys) box.append(field(key, section.name + '[' + index + '].' + key.name, values[key.name]));
  return box;
}

// The traffic mix as a table: a row per aircraft, a column per key.
function mixTable(section, entries) {
  const head = element('tr', {}, element('th', { scope: 'col', text: '#' }));
  for (const key of section.keys) head.append(element('th', { scope: 'col', title: key.doc, text: words(key.name) + unitSuffix(key) }));
  head.append(element('th', { scope: 'col' }, element('span', { class: 'visually-hidden', text: 'Remove' })));
  const body = element('tbody');
  entries.forEach((values, i) => {
    const index = i + 1;
    const row = element('tr', { id: 'e-mix[' + index + ']' }, element('td', { text: String(index) }));
    for (const key of section.keys) {
      const path = 'mix[' + index + '].' + key.name;
      const input = control(key, path, values[key.name], words(key.name) + ', aircraft ' + index);
      if (key.name === 'load') {
        const chosen = loaded[program].aircraft.aircraft.find((a) => a.name === values.aircraft);
        if (chosen) input.placeholder = String(chosen.gross_load_lb);
      }
      row.append(element('td', {}, input, element('span', { class: 'hint visually-hidden', id: 'h-' + path, text: hintText(key) }),
                         element('div', { class: 'error', id: 'err-' + path, role: 'alert' })));
    }
    const remove = element('button', { type: 'button', text: '✕', 'aria-label': 'Remove aircraft ' + index });
    remove.addEventListener('click', () => removeEntry('mix', index));
    row.append(element('td', {}, remove, element('div', { class: 'entry-error', id: 'err-mix[' + index + ']', role: 'alert' })));
    body.append(row);
  });
  return element('div', { class: 'table-wrap' }, element('table', { class: 'mix' }, element('thead', {}, head), body));
}

// The names of the aircraft the form defines by their gear, offered in the mix after
// the catalogue's.
let definedAircraft = [];

function buildForm(model) {
  definedAircraft = (model.arrays.aircraft || []).map((a) => a.name).filter((n) => n);
  const form = $('design-form');
  form.replaceChildren();
  for (const section of orderedSections()) {
    if (section.kind === 'top') {
      const box = element('fieldset', {}, element('legend', { text: 'Design' }));
      // The form is in US units; the SI switch shows the results in SI.
      for (const key of section.keys) if (key.name !== 'units') box.append(field(key, key.name, model.values[key.name]));
      form.append(box);
      continue;
    }
    const title = section.kind !== 'array' ? words(section.name)
      : section.name === 'mix' ? 'Traffic mix'
      : section.name === 'aircraft' ? 'Aircraft defined by their gear'
      : words(section.name) + 's';
    const box = element('fieldset', { id: 's-' + section.name, title: section.doc }, element('legend', { text: title }),
                        element('span', { class: 'section-error', id: 'err-' + section.name, role: 'alert' }));
    if (section.kind === 'array') {
      const entries = model.arrays[section.name] || [];
      if (section.name === 'mix') box.append(mixTable(section, entries));
      else entries.forEach((values, i) => box.append(entryFields(section, i + 1, values)));
      const addText = section.name === 'mix' ? 'Add aircraft'
        : section.name === 'aircraft' ? 'Define an aircraft' : 'Add ' + section.name;
      const add = element('button', { type: 'button', text: addText });
      add.addEventListener('click', () => addEntry(section.name));
      box.append(add);
    } else {
      const given = model.tables[section.name];
      const include = element('input', { type: 'checkbox', id: 'inc-' + section.name });
      include.checked = !!given;
      include.addEventListener('change', () => { const m = readModel(); m.tables[section.name] = include.checked ? {} : undefined; rebuild(m, 'inc-' + section.name); });
      box.append(element('label', { class: 'include' }, include, ' Include: ' + section.doc.replace(/^Optional: /, '')));
      if (given) for (const key of section.keys) box.append(field(key, section.name + '.' + key.name, given[key.name]));
    }
    form.append(box);
  }
}

function rebuild(model, focusId) {
  buildForm(model);
  if (focusId && $(focusId)) $(focusId).focus();
  schedule();
}

function addEntry(name) {
  const model = readModel();
  (model.arrays[name] = model.arrays[name] || []).push({});
  const index = model.arrays[name].length;
  const first = sections().find((s) => s.name === name).keys[0].name;
  rebuild(model, 'f-' + name + '[' + index + '].' + first);
}

function removeEntry(name, index) {
  const model = readModel();
  model.arrays[name].splice(index - 1, 1);
  rebuild(model, 's-' + name);
}

function readModel() {
  const model = { values: {}, arrays: {}, tables: {} };
  for (const section of sections()) {
    if (section.kind === 'array') model.arrays[section.name] = [];
    if (section.kind === 'table' && $('inc-' + section.name)?.checked) model.tables[section.name] = {};
  }
  for (const input of $('design-form').querySelectorAll('[data-path]')) {
    const path = input.dataset.path;
    let m;
    if ((m = /^([\w-]+)\[(\d+)\]\.([\w-]+)$/.exec(path))) {
      const list = model.arrays[m[1]];
      while (list.length < Number(m[2])) list.push({});
      if (input.value !== '') list[Number(m[2]) - 1][m[3]] = input.value;
    } else if ((m = /^([\w-]+)\.([\w-]+)$/.exec(path))) {
      if (input.value !== '') model.tables[m[1]][m[2]] = input.value;
    } else if (input.value !== '') {
      model.values[path] = input.value;
    }
  }
  return model;
}

// ---- design files

function tomlString(text) {
  return '"' + text.replace(/[\\"\u0000-\u001f\u007f]/g, (c) => {
    const named = { '\\': '\\\\', '"': '\\"', '\n': '\\n', '\t': '\\t', '\r': '\\r' }[c];
    return named || '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0');
  }) + '"';
}

function tomlValue(key, text) {
  const value = text.trim();
  if ((key.type === 'number' || key.type === 'integer') && NUMBER.test(value)) return value;
  if (key.type === 'boolean' && (value === 'true' || value === 'false')) return value;
  return tomlString(text);
}

function keyLines(keys, values) {
  return keys.filter((k) => values[k.name] !== undefined).map((k) => k.name + ' = ' + tomlValue(k, values[k.name])).join('\n');
}

function designFile(model) {
  const parts = [];
  for (const section of orderedSections()) {
    if (section.kind === 'top') parts.push(keyLines(section.keys, model.values));
    else if (section.kind === 'array') for (const entry of model.arrays[section.name] || []) parts.push('[[' + section.name + ']]\n' + keyLines(section.keys, entry));
    else if (model.tables[section.name]) parts.push('[' + section.name + ']\n' + keyLines(section.keys, model.tables[section.name]));
  }
  return parts.filter((p) => p !== '').join('\n\n') + '\n';
}

// Reads the design files this page writes, and hand-written ones in the same plain
// form: tables, arrays of tables, and one key = value per line.
function readDesignFile(text) {
  const model = { values: {}, arrays: {}, tables: {} };
  const unknown = [];
  let target = model.values;
  let where = '';
  text.split(/\r?\n/).forEach((raw, n) => {
    const line = withoutComment(raw).trim();
    let m;
    if (line === '') return;
    if ((m = /^\[\[\s*([\w-]+)\s*\]\]$/.exec(line))) {
      (model.arrays[m[1]] = model.arrays[m[1]] || []).push(target = {});
      where = m[1];
    } else if ((m = /^\[\s*([\w-]+)\s*\]$/.exec(line))) {
      target = model.tables[m[1]] = {};
      where = m[1];
    } else if ((m = /^([\w-]+)\s*=\s*(.+)$/.exec(line))) {
      target[m[1]] = valueText(m[2], n + 1);
      const section = sections().find((s) => s.name === where);
      if (!section || !section.keys.some((k) => k.name === m[1])) unknown.push((where ? where + '.' : '') + m[1]);
    } else {
      throw new Error('line ' + (n + 1) + ' is not of the plain form the page reads');
    }
  });
  for (const name of Object.keys(model.tables)) if (!sections().some((s) => s.name === name)) unknown.push('[' + name + ']');
  // The form holds US units (its SI switch shows the results in SI): an SI file's numbers
  // would be taken for US ones.
  if (String(model.values.units || 'US').toUpperCase() !== 'US') {
    throw new Error('it is in SI units, and the page reads and writes design files in US units');
  }
  delete model.values.units;
  return { model, unknown };
}

function withoutComment(line) {
  let quote = '';
  for (let i = 0; i < line.length; i++) {
    const c = line[i];
    if (quote) {
      if (c === '\\' && quote === '"') i++;
      else if (c === quote) quote = '';
    } else if (c === '"' || c === "'") quote = c;
    else if (c === '#') return line.slice(0, i);
  }
  return line;
}

function valueText(text, line) {
  const value = text.trim();
  if (/^".*"$/.test(value)) {
    try { return JSON.parse(value.replace(/\\U([0-9a-fA-F]{8})/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))); } catch (e) { /* below */ }
  } else if (/^'[^']*'$/.test(value)) {
    return value.slice(1, -1);
  } else if (value === 'true' || value === 'false' || NUMBER.test(value)) {
    return value.replace(/_/g, '');
  }
  throw new Error('line ' + line + ': the value ' + value + ' is not read by the page');
}

// ---- designs

function schedule() {
  clearTimeout(timer);
  timer = setTimeout(design, DEBOUNCE_MS);
}

async function post(what, text) {
  const response = await fetch('/api/' + program + '/' + what, { method: 'POST', body: text, headers: { 'Content-Type': 'application/toml' } });
  return { status: response.status, body: await response.json() };
}

async function design() {
  const number = ++sequence;
  const model = readModel();
  if (!(model.arrays.mix || []).some((entry) => entry.aircraft)) {
    showProblems([]);
    clearResults('Choose the aircraft of the traffic mix to start the design.');
    return;
  }
  const text = designFile(model);
  const started = performance.now();
  $('status').textContent = 'Designing…';
  const reply = await post('design', text);
  if (number !== sequence) return;
  const elapsed = Math.round(performance.now() - started);
  showProblems(reply.status === 422 ? reply.body.problems : []);
  if (reply.status !== 200) {
    clearResults(reply.status === 422 ? 'The inputs have problems; they are shown at their fields.' : 'The design failed: ' + (reply.body.error || reply.status));
    $('status').className = 'status bad';
    return;
  }
  answer = reply.body;
  $('status').textContent = 'Designed in ' + elapsed + ' ms.';
  $('status').className = 'status';
  showResults();
  drawChart(model, number);
}

async function drawChart(model, number) {
  const entry = answer.results.results.controlling_aircraft?.entry || 1;
  const one = { ...model, arrays: { ...model.arrays, mix: [(model.arrays.mix || [])[entry - 1] || {}] } };
  const reply = await post('chart', designFile(one) + '\n[chart]\n');
  if (number !== sequence) return;
  chart = reply.status === 200 ? reply.body : null;
  setImage('chart', chart && chart.svg);
  $('chart-message').textContent = chart ? '' : 'No chart for this design: ' + (reply.body.problems || []).map((p) => p.problem).join('; ');
  enableDownloads();
}

function showProblems(problems) {
  for (const node of document.querySelectorAll('[aria-invalid]')) node.removeAttribute('aria-invalid');
  for (const node of document.querySelectorAll('.error, .entry-error, .section-error')) node.textContent = '';
  const general = $('general-problems');
  general.replaceChildren();
  for (const problem of problems) {
    // The problem goes to its field, else to the entry or section that holds it.
    let key = problem.key;
    let place = null;
    while (key && !(place = $('err-' + key))) {
      const shorter = key.replace(/(\.[^.[\]]*|\[\d+\])$/, '');
      key = shorter === key ? '' : shorter;
    }
    if (place) {
      place.textContent = (place.textContent ? place.textContent + ' ' : '') + (key === problem.key ? '' : problem.key + ': ') + problem.problem;
      $('f-' + key)?.setAttribute('aria-invalid', 'true');
    } else {
      general.append(element('li', { text: (problem.line ? 'line ' + problem.line + ': ' : '') + (problem.key ? problem.key + ': ' : '') + problem.problem }));
    }
  }
}

// ---- results

function at(object, path) {
  return path.split('.').reduce((o, part) => (o == null ? undefined : o[part]), object);
}

function unitOf(leaf) {
  return UNITS.find(([suffix]) => leaf.endsWith(suffix));
}

function number(value, leaf) {
  const unit = unitOf(leaf);
  const si = $('si-units').checked && unit;
  const shown = si ? value * unit[1] : value;
  const digits = Math.abs(shown) >= 100 ? 1 : Math.abs(shown) >= 1 ? 2 : 4;
  return Number(shown.toFixed(digits)).toLocaleString('en-US', { maximumFractionDigits: digits });
}

// The unit of a result's key in the units shown: "in" or "mm" for "total_in".
function unitLabel(leaf) {
  const unit = unitOf(leaf.replace(/ \d+$/, ''));
  return unit ? ($('si-units').checked ? unit[2] : unit[3]) : '';
}

// A column heading of a result's path: "Thickness.thickness (in)".
function heading(path) {
  const leaf = path.replace(/ \d+$/, '');
  const unit = unitOf(leaf);
  let name = unit ? leaf.slice(0, -unit[0].length) + path.slice(leaf.length) : path;
  name = name.replace(/_/g, ' ').replace(/\./g, ' · ');
  if (unit) name += ' (' + unitLabel(leaf) + ')';
  return name.charAt(0).toUpperCase() + name.slice(1);
}

function cell(value, leaf) {
  if (typeof value === 'number') return element('td', { text: number(value, leaf) });
  if (typeof value === 'boolean') return element('td', { text: value ? 'yes' : 'no' });
  return element('td', { text: value == null ? '' : String(value).trim() });
}

function flatten(object, prefix = '', out = {}) {
  for (const [name, value] of Object.entries(object)) {
    const path = prefix ? prefix + '.' + name : name;
    if (Array.isArray(value)) value.forEach((v, i) => (v && typeof v === 'object' ? flatten(v, path + '.' + (i + 1), out) : (out[path + ' ' + (i + 1)] = v)));
    else if (value && typeof value === 'object') flatten(value, path, out);
    else out[path] = value;
  }
  return out;
}

// A table of rows of flattened objects, one column per path any row has.
function rowsTable(caption, rows, id) {
  const flat = rows.map((row) => flatten(row));
  const columns = [...new Set(flat.flatMap((r) => Object.keys(r)))];
  const head = element('tr', {}, ...columns.map((c) => element('th', { scope: 'col', text: heading(c) })));
  const body = element('tbody', {}, ...flat.map((r) => element('tr', {}, ...columns.map((c) => cell(r[c], c)))));
  return element('div', { class: 'table-wrap' }, element('table', { id }, element('caption', { text: caption }), element('thead', {}, head), body));
}

function pairsTable(caption, object, id) {
  const flat = flatten(object);
  const body = element('tbody', {}, ...Object.entries(flat).map(([k, v]) => element('tr', {}, element('th', { scope: 'row', text: heading(k) }), cell(v, k))));
  return element('table', { id }, element('caption', { text: caption }), body);
}

// The cumulative damage of the whole mix: one sentence comparing it with the
// controlling-aircraft design, and each aircraft's share of the damage.
function damageSection(damage) {
  const box = element('div', { id: 'cumulative-damage' });
  const thickness = (value) => number(value, 'design_thickness_in') + ' ' + unitLabel('design_thickness_in');
  let sentence = 'The controlling-aircraft design is ' + thickness(damage.design_thickness_in) +
    ', where the whole mix does a cumulative damage (CDF) of ' + number(damage.cdf, 'cdf') + '; ';
  if (damage.cdf_1_search === 'found') sentence += 'the whole mix reaches CDF 1 at ' + thickness(damage.thickness_at_cdf_1_in) + '.';
  else if (damage.cdf_1_search === 'no_thickness_needed') sentence += 'the whole mix needs no pavement to stay below CDF 1.';
  else sentence += 'the whole mix stays above CDF 1 up to ' + thickness(damage.search_limit_in) + '.';
  box.append(element('p', { text: sentence }));
  if (Array.isArray(damage.aircraft)) {
    const total = damage.cdf || 0;
    const rows = damage.aircraft.map((a) => ({
      aircraft: a.aircraft, coverages: a.coverages, coverages_to_failure: a.coverages_to_failure ?? 'none fail',
      cdf: a.cdf, share_percent: total > 0 ? 100 * a.cdf / total : 0 }));
    box.append(rowsTable('Cumulative damage of each aircraft', rows));
  }
  return box;
}

function showResults() {
  const doc = answer.results;
  const results = doc.results;
  const headline = $('headline');
  headline.replaceChildren();
  for (const [label, path] of HEADLINES[program]) {
    const value = at(results, path);
    if (typeof value !== 'number') continue;
    headline.append(element('div', { class: 'figure', 'data-path': path, 'data-value': value },
      element('div', { class: 'value', text: number(value, path) + ' ' + unitLabel(path) }),
      element('div', { class: 'label', text: label })));
  }
  const out = $('results');
  out.replaceChildren();
  if (results.controlling_aircraft) out.append(pairsTable('Controlling aircraft', results.controlling_aircraft, 'controlling-aircraft'));
  if (Array.isArray(results.mix)) out.append(rowsTable('Equivalent departures', results.mix, 'equivalent-departures'));
  for (const path of AREA_TABLES) {
    const areas = at(results, path);
    if (areas && typeof areas === 'object') out.append(rowsTable('Thickness by traffic area', Object.values(areas), 'traffic-areas'));
  }
  const checks = doc.checks || results.checks;
  if (Array.isArray(checks) && checks.length === 0) {
    out.append(element('p', { id: 'checks', text: 'Design checks: none applies to this design.' }));
  } else if (Array.isArray(checks)) {
    const body = element('tbody', {}, ...checks.map((c) => element('tr', {}, element('td', { text: c.id }),
      element('td', { class: c.passed ? 'passed' : 'failed', text: c.passed ? 'passed' : 'not met' }), element('td', { text: c.message }))));
    out.append(element('table', { id: 'checks' }, element('caption', { text: 'Design checks' }),
      element('thead', {}, element('tr', {}, ...['Check', 'Result', 'Message'].map((t) => element('th', { scope: 'col', text: t })))), body));
  }
  const damage = doc.cumulative_damage || results.cumulative_damage;
  if (Array.isArray(damage)) out.append(rowsTable('Cumulative damage', damage, 'cumulative-damage'));
  else if (damage && typeof damage === 'object') out.append(damageSection(damage));
  if (answer.notes.length) out.append(element('ul', { class: 'problems', id: 'notes' }, ...answer.notes.map((n) => element('li', { text: n }))));
  setImage('section', answer.section_svg);
  $('printed-report').textContent = answer.printed_report.replace(/^\f/, '').replace(/\f/g, '\n──── new page ────\n');
  enableDownloads();
}

function enableDownloads() {
  for (const button of document.querySelectorAll('[data-download]')) button.disabled = !download(button.dataset.download);
}

function clearResults(status) {
  answer = null;
  chart = null;
  $('status').textContent = status;
  $('status').className = 'status';
  for (const id of ['headline', 'results', 'printed-report', 'chart-message']) $(id).replaceChildren();
  setImage('section', null);
  setImage('chart', null);
  enableDownloads();
}

function setImage(id, svg) {
  if (urls[id]) URL.revokeObjectURL(urls[id]);
  urls[id] = svg ? URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' })) : '';
  if (svg) $(id).src = urls[id]; else $(id).removeAttribute('src');
}

// ---- files

// The name and text of a download, or nothing when the design has none.
function download(what) {
  const base = program + '-' + (answer?.results.inputs.project_title || 'design').replace(/[^\w-]+/g, '_').toLowerCase();
  const texts = {
    json: answer && [base + '.json', JSON.stringify(answer.results, null, 2) + '\n', 'application/json'],
    disk_report: answer && [base + '-report.txt', answer.disk_report, 'text/plain'],
    printed_report: answer && [base + '-printed.txt', answer.printed_report, 'text/plain'],
    html_report: answer && answer.html_report && [base + '.html', answer.html_report, 'text/html'],
    section_svg: answer && answer.section_svg && [base + '-section.svg', answer.section_svg, 'image/svg+xml'],
    chart_svg: chart && [base + '-chart.svg', chart.svg, 'image/svg+xml'],
    chart_csv: chart && [base + '-chart.csv', chart.csv, 'text/csv'],
    design: [base + '.toml', designFile(readModel()), 'application/toml'],
  };
  return texts[what] || null;
}

function save(what) {
  const file = download(what);
  if (!file) return;
  const link = element('a', { href: URL.createObjectURL(new Blob([file[1]], { type: file[2] })), download: file[0] });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function openFile(input) {
  const file = input.files[0];
  if (!file) return;
  const text = await file.text();
  input.value = '';
  try {
    const { model, unknown } = readDesignFile(text);
    rebuild(model);
    $('file-message').textContent = 'Opened ' + file.name + (unknown.length ? '; not fields of the form, left out: ' + unknown.join(', ') : '.');
  } catch (error) {
    $('file-message').textContent = file.name + ' cannot be read into the form: ' + error.message;
  }
}

// ---- tabs and start

async function load(name) {
  if (!loaded[name]) {
    const [keys, aircraft] = await Promise.all(['keys', 'aircraft'].map((what) => fetch('/api/' + name + '/' + what).then((r) => r.json())));
    loaded[name] = { keys, aircraft };
  }
}

async function select(name) {
  if (loaded[program] && $('design-form').childElementCount) models[program] = readModel();
  program = name;
  for (const tab of document.querySelectorAll('[role="tab"]')) {
    const chosen = tab.dataset.program === name;
    tab.setAttribute('aria-selected', String(chosen));
    tab.tabIndex = chosen ? 0 : -1;
  }
  $('workspace').setAttribute('aria-labelledby', 'tab-' + name);
  answer = null;
  chart = null;
  await load(name);
  buildForm(models[name] || structuredClone(STARTERS[name]));
  design();
}

document.addEventListener('DOMContentLoaded', () => {
  const tabs = [...document.querySelectorAll('[role="tab"]')];
  for (const tab of tabs) {
    tab.addEventListener('click', () => select(tab.dataset.program));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length];
      next.focus();
      select(next.dataset.program);
    });
  }
  $('design-form').addEventListener('input', schedule);
  $('design-form').addEventListener('change', (event) => {
    if (/^mix\[\d+\]\.aircraft$/.test(event.target.dataset.path || '')) {
      const id = event.target.id;
      rebuild(readModel(), id);
    } else {
      schedule();
    }
  });
  $('design-form').addEventListener('submit', (event) => { event.preventDefault(); design(); });
  $('si-units').addEventListener('change', () => answer && showResults());
  $('open-file').addEventListener('change', (event) => openFile(event.target));
  $('download-design').addEventListener('click', () => save('design'));
  for (const button of document.querySelectorAll('[data-download]')) button.addEventListener('click', () => save(button.dataset.download));
  select('flexpave');
});
