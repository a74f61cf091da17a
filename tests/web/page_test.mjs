// Browser tests of the paveweb design page: headless Chromium driven by
// puppeteer-core, as an engineer uses the page. Each scenario starts from a fresh
// page of one paveweb server; the numbers the page shows are compared with the JSON
// of `flexpave --design FILE --json -` (and rigidpave) for the same inputs.
//
//   node page_test.mjs --paveweb BIN --flexpave BIN --rigidpave BIN --data DIR
//                      --examples DIR --out DIR [--screenshot-only FILE]
//
// --out receives the screenshots (PNG) after each design and the downloaded files;
// --screenshot-only FILE draws the screenshot of the README into FILE and runs no
// scenario. Exit status 0 when every scenario passes, 1 otherwise.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import puppeteer from 'puppeteer-core';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const out = options.out || fs.mkdtempSync('/tmp/paveweb-browser-');
fs.mkdirSync(out, { recursive: true });
const catalogue = { flexpave: path.join(options.data, 'FCRAFT.ZBX'), rigidpave: path.join(options.data, 'RCRAFT.ZBX') };

// The JSON results of the command line for a design file's text.
function commandLineResults(program, text) {
  const file = path.join(out, program + '-command-line.toml');
  fs.writeFileSync(file, text);
  return JSON.parse(execFileSync(options[program], ['--catalogue', catalogue[program], '--design', file, '--json', '-']));
}

async function startServer() {
  const server = spawn(options.paveweb, ['--port', '0', '--catalogue-dir', options.data], { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({ input: server.stdout }).once('line', resolve);
    server.once('exit', (status) => reject(new Error('paveweb ended with status ' + status)));
  });
  return { server, url: /http:\/\/\S+\//.exec(line)[0] };
}

// A page that records every console error, page error, failed request and answer
// of 400 or more, for the check that a scenario had none.
async function openPage(browser, url) {
  const page = await browser.newPage();
  const faults = [];
  page.on('console', (m) => { if (m.type() === 'error') faults.push('console: ' + m.text() + ' at ' + m.location().url); });
  page.on('pageerror', (e) => faults.push('page error: ' + e.message));
  page.on('requestfailed', (r) => faults.push('failed request: ' + r.url() + ' ' + r.failure()?.errorText));
  page.on('response', (r) => { if (r.status() >= 400) faults.push('answer ' + r.status() + ': ' + r.url()); });
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(url, { waitUntil: 'networkidle0' });
  await page.waitForSelector('#design-form [data-path]');
  return { page, faults };
}

const id = (path) => '#' + ('f-' + path).replace(/([[\].])/g, '\\$1');

// Waits for the design answer after the last change: the status names the time.
async function designed(page) {
  await page.waitForFunction(() => /^Designed in/.test(document.getElementById('status').textContent), { timeout: 10000 });
  await page.waitForNetworkIdle({ idleTime: 300 });
}

async function typeInto(page, path, text) {
  await page.click(id(path), { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(id(path), text);
}

async function headline(page, jsonPath) {
  return page.$eval(`.figure[data-path="${jsonPath}"]`, (e) => Number(e.dataset.value));
}

async function twoAircraftDesign(page) {
  await page.select(id('mix[1].aircraft'), 'B-727-200');
  await typeInto(page, 'mix[1].departures', '3000');
  await page.click('#s-mix button:not([aria-label])');  // Add aircraft
  await page.waitForSelector(id('mix[2].aircraft'));
  await page.select(id('mix[2].aircraft'), 'B-747-400');
  await typeInto(page, 'mix[2].departures', '1200');
  await typeInto(page, 'subgrade_cbr', '7');
  await designed(page);
}

const scenarios = {
  async 'a new user picks two aircraft, enters a CBR and sees the total thickness of --design --json'(browser, url) {
    const { page, faults } = await openPage(browser, url);
    await twoAircraftDesign(page);
    const expected = commandLineResults('flexpave', [
      'frost_code = -1', 'subgrade_cbr = 7', 'base_course = "P-209"',
      '[[mix]]', 'aircraft = "B-727-200"', 'departures = 3000',
      '[[mix]]', 'aircraft = "B-747-400"', 'departures = 1200', ''].join('\n'));
    assert.equal(await headline(page, 'total_above_subgrade.thickness_in'), expected.results.total_above_subgrade.thickness_in);
    const critical = await page.$eval('#traffic-areas tbody tr td:nth-child(2)', (e) => e.textContent);
    assert.equal(Number(critical), expected.results.traffic_areas.critical.total_in);
    const controlling = await page.$eval('#controlling-aircraft', (e) => e.textContent);
    assert.match(controlling, new RegExp(expected.results.controlling_aircraft.aircraft));
    assert.match(await page.$eval('#printed-report', (e) => e.textContent), /FLEXIBLE PAVEMENT DESIGN/);
    await page.waitForSelector('#section[src^="blob:"]');
    await page.waitForSelector('#chart[src^="blob:"]');
    await page.screenshot({ path: path.join(out, 'flexpave-two-aircraft.png'), fullPage: true });
    // The SI switch shows the tables in millimetres and kilograms.
    await page.click('#si-units');
    const total = expected.results.total_above_subgrade.thickness_in;
    const shown = await page.$eval('.figure[data-path="total_above_subgrade.thickness_in"] .value', (e) => e.textContent);
    assert.equal(shown, (Math.round(total * 25.4 * 10) / 10).toLocaleString('en-US') + ' mm');
    const load = await page.$eval('#controlling-aircraft', (e) => e.textContent);
    assert.match(load, new RegExp('Load \\(kg\\)' + (Math.round(expected.results.controlling_aircraft.load_lb * 0.45359237 * 10) / 10).toLocaleString('en-US')));
    assert.deepEqual(faults, []);
  },

  async 'a bad value shows its message at its field, and goes when it is mended'(browser, url) {
    const { page } = await openPage(browser, url);
    await twoAircraftDesign(page);
    await typeInto(page, 'subgrade_cbr', '0');
    await typeInto(page, 'mix[2].departures', 'many');
    await page.waitForFunction(() => document.getElementById('err-subgrade_cbr').textContent !== '');
    assert.match(await page.$eval('#err-subgrade_cbr', (e) => e.textContent), /must be from 1 to 100, found 0/);
    assert.equal(await page.$eval(id('subgrade_cbr'), (e) => e.getAttribute('aria-invalid')), 'true');
    assert.match(await page.$eval('#err-mix\\[2\\]\\.departures', (e) => e.textContent), /number/);
    assert.equal(await page.$eval('#general-problems', (e) => e.childElementCount), 0);
    assert.equal(await page.$eval('#headline', (e) => e.childElementCount), 0);
    await typeInto(page, 'subgrade_cbr', '7');
    await typeInto(page, 'mix[2].departures', '1200');
    await designed(page);
    assert.equal(await page.$eval('#err-subgrade_cbr', (e) => e.textContent), '');
    assert.equal(await page.$eval(id('subgrade_cbr'), (e) => e.getAttribute('aria-invalid')), null);
  },

  async 'opening and downloading a design file round-trips it (both programs)'(browser, url) {
    const { page, faults } = await openPage(browser, url);
    const downloads = fs.mkdtempSync(path.join(out, 'downloads-'));
    const devtools = await page.createCDPSession();
    await devtools.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const cases = [['flexpave', 'flexpave/runway_mix_frost.toml'], ['flexpave', 'flexpave/apron_optional_sections.toml'],
                   ['rigidpave', 'rigidpave/taxiway_granular_base.toml'], ['rigidpave', 'rigidpave/runway_overlay.toml']];
    for (const [program, example] of cases) {
      if (program === 'rigidpave' && !(await page.$(id('subgrade_k')))) {
        await page.click('#tab-rigidpave');
        await page.waitForSelector(id('subgrade_k'));
      }
      const original = path.join(options.examples, example);
      await (await page.$('#open-file')).uploadFile(original);
      await page.waitForFunction(() => /^Opened/.test(document.getElementById('file-message').textContent));
      await designed(page);
      const expected = commandLineResults(program, fs.readFileSync(original, 'utf8'));
      const shown = await page.$eval('#printed-report', (e) => e.textContent);
      assert.match(shown, new RegExp(expected.inputs.project_title));
      await page.click('#download-design');
      const saved = await waitForFile(downloads, '.toml');
      const again = commandLineResults(program, fs.readFileSync(saved, 'utf8'));
      assert.deepEqual(again.results, expected.results);
      assert.deepEqual(again.inputs, expected.inputs);
      const name = path.basename(example, '.toml');
      fs.renameSync(saved, path.join(out, name + '-downloaded.toml'));
      await page.screenshot({ path: path.join(out, name + '-opened.png'), fullPage: true });
    }
    // A design file in SI units is not read into the form, whose fields are in US units.
    await page.click('#tab-flexpave');
    await page.waitForSelector(id('subgrade_cbr'));
    await (await page.$('#open-file')).uploadFile(path.join(options.examples, 'flexpave/taxiway_si.toml'));
    await page.waitForFunction(() => /cannot be read/.test(document.getElementById('file-message').textContent));
    assert.match(await page.$eval('#file-message', (e) => e.textContent), /it is in SI units/);
    await page.click('#tab-rigidpave');
    await page.waitForSelector(id('subgrade_k'));
    // An overlay has no design chart (a chart is drawn for a new pavement): its chart
    // request is refused, and the page says so.
    assert.match(await page.$eval('#chart-message', (e) => e.textContent), /chart is drawn for a new pavement/);
    assert.deepEqual(faults.filter((f) => !/api\/rigidpave\/chart$/.test(f)), []);
    assert.equal(faults.length, 2);
  },

  async 'a design made with the keyboard alone, in the order of the form'(browser, url) {
    const { page, faults } = await openPage(browser, url);
    const unlabelled = await page.$$eval('#design-form [data-path]', (all) => all.filter((e) => e.labels.length === 0 && !e.getAttribute('aria-label')).map((e) => e.id));
    assert.deepEqual(unlabelled, []);
    // Tab through the whole page: the fields come in the order of the form.
    const formOrder = await page.$$eval('#design-form input, #design-form select, #design-form button', (all) => all.map((e) => e.id || e.textContent));
    const visited = [];
    await page.focus('#open-file');
    for (let i = 0; i < 80; i++) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => { const e = document.activeElement; return e.closest('#design-form') ? e.id || e.textContent : null; });
      if (focused && !visited.includes(focused)) visited.push(focused);
    }
    assert.deepEqual(visited, formOrder);
    await tabTo(page, 'f-subgrade_cbr');
    await page.keyboard.type('7');
    await tabTo(page, 'f-mix[1].aircraft');
    await page.keyboard.type('B-727-200');
    await tabTo(page, 'f-mix[1].departures');
    await page.keyboard.type('3000');
    await designed(page);
    const expected = commandLineResults('flexpave', 'frost_code = -1\nsubgrade_cbr = 7\nbase_course = "P-209"\n[[mix]]\naircraft = "B-727-200"\ndepartures = 3000\n');
    assert.equal(await headline(page, 'total_above_subgrade.thickness_in'), expected.results.total_above_subgrade.thickness_in);
    // The tabs answer the arrow keys.
    await page.focus('#tab-flexpave');
    await page.keyboard.press('ArrowRight');
    await page.waitForSelector(id('subgrade_k'));
    assert.equal(await page.$eval('#tab-rigidpave', (e) => e.getAttribute('aria-selected')), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-rigidpave');
    assert.deepEqual(faults, []);
  },

  async 'the design checks and the cumulative damage of an answer are shown'(browser, url) {
    // The answer of the server with the two parts added by hand, as results that hold
    // them would come.
    const { page, faults } = await openPage(browser, url);
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      if (!request.url().endsWith('/api/flexpave/design')) return request.continue();
      const real = await fetch(request.url(), { method: 'POST', body: request.postData() });
      const answer = await real.json();
      answer.results.checks = [{ id: 'minimum_base', passed: true, message: 'the base is at least its minimum' },
                               { id: 'frost_protection', passed: false, message: 'the section is thinner than 65 % of the frost penetration' }];
      answer.results.cumulative_damage = {
        design_thickness_in: 41.39, cdf: 0.8125, thickness_at_cdf_1_in: 40.25, cdf_1_search: 'found',
        aircraft: [{ aircraft: 'B-727-200', coverages: 17241.4, coverages_to_failure: 275862.4, cdf: 0.0625 },
                   { aircraft: 'B-747-400', coverages: 13043.5, coverages_to_failure: 17391.3, cdf: 0.75 }] };
      request.respond({ status: 200, contentType: 'application/json', body: JSON.stringify(answer) });
    });
    await twoAircraftDesign(page);
    const checks = await page.$$eval('#checks tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.className + ':' + c.textContent)));
    assert.deepEqual(checks, [[':minimum_base', 'passed:passed', ':the base is at least its minimum'],
                              [':frost_protection', 'failed:not met', ':the section is thinner than 65 % of the frost penetration']]);
    const damage = await page.$eval('#cumulative-damage', (t) => t.textContent);
    assert.match(damage, /The controlling-aircraft design is 41\.39 in, where the whole mix does a cumulative damage \(CDF\) of 0\.8125; the whole mix reaches CDF 1 at 40\.25 in\./);
    const shares = await page.$$eval('#cumulative-damage tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(shares.map((r) => [r[0], r[r.length - 1]]), [['B-727-200', '7.69'], ['B-747-400', '92.31']]);
    assert.deepEqual(faults, []);
  },
};

async function tabTo(page, target) {
  for (let i = 0; i < 60; i++) {
    if (await page.evaluate(() => document.activeElement.id) === target) return;
    await page.keyboard.press('Tab');
  }
  throw new Error('Tab does not reach ' + target);
}

async function waitForFile(folder, extension) {
  for (let i = 0; i < 100; i++) {
    const found = fs.readdirSync(folder).find((f) => f.endsWith(extension));
    if (found) return path.join(folder, found);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('no download in ' + folder);
}

// The screenshot of the README: a two-aircraft design on the flexible tab.
async function screenshot(browser, url, file) {
  const { page } = await openPage(browser, url);
  await twoAircraftDesign(page);
  await typeInto(page, 'title', 'TAXIWAY A');
  await designed(page);
  await page.waitForSelector('#chart[src^="blob:"]');
  await page.evaluate(() => document.activeElement.blur());
  await page.setViewport({ width: 1400, height: 900 });
  await page.screenshot({ path: file });
}

const { server, url } = await startServer();
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  headless: true,
});
let failed = 0;
try {
  if (options['screenshot-only']) {
    await screenshot(browser, url, options['screenshot-only']);
  } else {
    for (const [name, run] of Object.entries(scenarios)) {
      try {
        await run(browser, url);
        console.log('ok    ' + name);
      } catch (error) {
        failed++;
        console.log('FAIL  ' + name + '\n' + error.stack);
      }
    }
  }
} finally {
  await browser.close();
  server.kill('SIGTERM');
}
console.log(failed ? failed + ' scenario(s) failed' : 'every scenario passed; screenshots in ' + out);
process.exit(failed ? 1 : 0);
