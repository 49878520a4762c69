// Firefox for the page tests, driven by puppeteer-core over WebDriver BiDi,
// which Firefox speaks itself. The Python side (firefox_driver.py) writes
// one request a line as JSON on standard input, {"op": …, …}, and reads one
// answer a line, {"value": …} or {"error": "…"}, in the same order.
//   node firefox_bridge.js OPTIONS_JSON
// OPTIONS_JSON: {"firefox": path, "profile": folder, "prefs": {…},
//                "downloads": folder, "viewport": {width, height, …}}
'use strict';

const readline = require('readline');
const puppeteer = require('puppeteer-core');

const options = JSON.parse(process.argv[2]);

// Runs a script's body as WebDriver's Execute Script does: `arguments` are
// the arguments given, and what it returns is the answer. An asynchronous
// one is given a last argument to call with its answer.
function runBody(body, args, isAsync) {
  const run = new Function(body);
  if (!isAsync) return run.apply(window, args);
  return new Promise((resolve) => run.apply(window, args.concat([resolve])));
}

async function main() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: options.firefox,
    headless: true,
    userDataDir: options.profile,
    defaultViewport: options.viewport || {width: 1400, height: 1000},
    extraPrefsFirefox: {
      'browser.download.folderList': 2,
      'browser.download.dir': options.downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.start_downloads_in_tmp_dir': false,
      'full-screen-api.warning.timeout': 0,
      ...options.prefs,
    },
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  if (options.viewport) await page.setViewport(options.viewport);

  const ops = {
    goto: ({url}) => page.goto(url).then(() => null),
    reload: () => page.reload().then(() => null),
    title: () => page.title(),
    script: ({body, args, isAsync}) => page.evaluate(runBody, body, args, isAsync),
    preload: ({source}) => page.evaluateOnNewDocument(source).then(() => null),
    // Keys as puppeteer names them: [["down", "Control"], ["press", "F12"], …].
    keys: async ({actions}) => {
      for (const [kind, key] of actions) await page.keyboard[kind](key);
      return null;
    },
    click: ({selector}) => page.click(selector).then(() => null),
    focus: ({selector}) => page.focus(selector).then(() => null),
    upload: async ({selector, paths}) => {
      const input = await page.$(selector);
      await input.uploadFile(...paths);
      return null;
    },
    // The element as the page shows it: a PNG, in base64.
    shot: async ({selector}) => (await page.$(selector)).screenshot({encoding: 'base64'}),
    pageShot: () => page.screenshot({encoding: 'base64'}),
    select: ({selector, value}) => page.select(selector, value).then(() => null),
    viewport: ({viewport}) => page.setViewport(viewport).then(() => null),
    tap: ({x, y}) => page.touchscreen.tap(x, y).then(() => null),
    // Another tab in front for a while, then the page's again.
    hideFor: async ({seconds}) => {
      const other = await browser.newPage();
      await other.bringToFront();
      await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
      await other.close();
      await page.bringToFront();
      return null;
    },
    quit: async () => {
      await browser.close();
      return null;
    },
  };

  const lines = readline.createInterface({input: process.stdin});
  for await (const line of lines) {
    const request = JSON.parse(line);
    let answer;
    try {
      answer = {value: await ops[request.op](request)};
    } catch (error) {
      answer = {error: String(error && error.message || error)};
    }
    if (answer.value === undefined) answer.value = null;
    process.stdout.write(JSON.stringify(answer) + '\n');
    if (request.op === 'quit') break;
  }
  await browser.close().catch(() => {});
}

main().catch((error) => {
  process.stderr.write('firefox_bridge: ' + (error && error.stack || error) + '\n');
  process.exit(1);
});
