// The page in a real browser: serves build-web/ as a player would
// (python3 -m http.server), opens it in headless Chromium and plays as a
// player does, through Chromium's own keyboard and mouse events:
//
//   "Enable Sound?" Return, the title music; "New game", "easy", level 1: the
//   maze; a walk; the window's focus lost: the quit question, Escape: play
//   again; the "X" clicked and "Yes" clicked; the page reloaded; "Continue":
//   the maze. Then once more with a scripted gamepad of the standard mapping
//   (beside one of no known mapping, which the page must leave alone): the
//   sound question, the records tables with Back, a new game with Start, a
//   walk on the cross and one with the stick, the quit question opened with B
//   and answered "No", the pad pulled out in play (the quit question), put
//   back, and "Yes"; last "Exit", after which the page must say so.
//
// Each step waits for the canvas to settle and is kept as a screenshot in
// build-web/screenshots/. Checks that the canvas is the game (a picture of
// many colours, the status panel drawn), that the sound runs and is not
// silent, that leaving the window stops play, that the save survives the
// reload. Prints the start-up time (page opened to the first frame on the
// canvas).
//
//   node --experimental-websocket tests/web/page_check.mjs BUILD-WEB-FOLDER
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const folder = process.argv[2];
const shots = join(folder, 'screenshots');
mkdirSync(shots, { recursive: true });
const profile = mkdtempSync(join(tmpdir(), 'grovetide-chromium-'));
const children = [];
let failed = false;

function fail(message) {
  console.error(`page_check: ${message}`);
  failed = true;
  throw new Error(message);
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Starts a program and waits for a line of its output that matches PATTERN.
function startAndWait(command, args, options, stream, pattern) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { ...options, stdio: ['ignore', 'pipe', 'pipe'] });
    children.push(child);
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${command} did not start: ${seen.slice(-400)}`)), 30000);
    child[stream].on('data', (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    });
    child.on('exit', (code) => reject(new Error(`${command} ended (${code}): ${seen.slice(-400)}`)));
  });
}

// ---- Chromium's DevTools protocol, over its WebSocket --------------------
class DevTools {
  constructor(url) {
    this.socket = new WebSocket(url);
    this.next = 1;
    this.waiting = new Map();
    this.logs = [];
    this.socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const { resolve, reject } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method === 'Runtime.consoleAPICalled') {
        this.logs.push(message.params.args.map((arg) => arg.value).join(' '));
      } else if (message.method === 'Runtime.exceptionThrown') {
        this.logs.push(`exception: ${message.params.exceptionDetails.exception?.description}`);
      }
    };
    this.open = new Promise((resolve) => { this.socket.onopen = resolve; });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId: this.session }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) throw new Error(`${expression}: ${result.exceptionDetails.text}`);
    return result.result.value;
  }
}

// SDL's keys as the page gets them from a keyboard: key, code, key code.
const keys = {
  Return: ['Enter', 'Enter', 13], Escape: ['Escape', 'Escape', 27],
  Up: ['ArrowUp', 'ArrowUp', 38], Down: ['ArrowDown', 'ArrowDown', 40],
  Left: ['ArrowLeft', 'ArrowLeft', 37], Right: ['ArrowRight', 'ArrowRight', 39],
};

// Two pads the page finds instead of the browser's own: testPads[0] of the
// standard mapping, whose buttons and axes the check sets, and a wheel of no
// known mapping.
const scriptedPads = `(() => {
  const button = () => ({ pressed: false, touched: false, value: 0 });
  const standard = { id: 'Scripted pad (STANDARD GAMEPAD)', index: 0, mapping: 'standard', connected: true,
    timestamp: 0, axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button) };
  const wheel = { id: 'Scripted wheel', index: 1, mapping: '', connected: true, timestamp: 0,
    axes: [0, 0, 0], buttons: Array.from({ length: 12 }, button) };
  window.testPads = [standard, wheel];
  window.testPad = standard;
  Object.defineProperty(Navigator.prototype, 'getGamepads', { value: () => window.testPads.slice() });
})()`;
// The standard mapping's buttons by name.
const padButtons = { A: 0, B: 1, X: 2, Y: 3, Back: 8, Start: 9, Up: 12, Down: 13, Left: 14, Right: 15 };

async function main() {
  const [, port] = await startAndWait('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'],
    { cwd: folder }, 'stdout', /port (\d+)/);
  const [, socketUrl] = await startAndWait('chromium', [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--mute-audio',
    '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`,
    '--remote-debugging-port=0', '--window-size=1024,768', 'about:blank'], {}, 'stderr',
  /DevTools listening on (ws:\/\/\S+)/);
  const tools = new DevTools(socketUrl);
  await tools.open;
  const { targetId } = await tools.send('Target.createTarget', { url: 'about:blank' });
  tools.session = (await tools.send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
  await tools.send('Page.enable');
  await tools.send('Runtime.enable');
  const page = `http://127.0.0.1:${port}/index.html`;

  // A hash of the canvas, to see when the game's picture stands still.
  const canvasHash = () => tools.evaluate(`(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 0;
    for (let i = 0; i < d.length; i += 4) h = (Math.imul(h, 31) + d[i] + (d[i + 1] << 8) + (d[i + 2] << 16)) | 0;
    return h;
  })()`);
  async function settle(what) {
    let last = await canvasHash(), still = 0;
    for (let waited = 0; waited < 20000; waited += 100) {
      await sleep(100);
      const now = await canvasHash();
      still = now === last ? still + 100 : 0;
      last = now;
      if (still >= 1200) return;
    }
    fail(`the picture never settled: ${what}`);
  }
  // Whether the picture stands still for MS milliseconds (play never does).
  async function stillFor(ms) {
    const first = await canvasHash();
    for (let waited = 0; waited < ms; waited += 100) {
      await sleep(100);
      if (await canvasHash() !== first) return false;
    }
    return true;
  }
  let shotCount = 0;
  async function shot(name) {
    const { data } = await tools.send('Page.captureScreenshot', { format: 'png' });
    const file = join(shots, `${String(++shotCount).padStart(2, '0')}-${name}.png`);
    writeFileSync(file, Buffer.from(data, 'base64'));
    console.log(`page_check: screenshot ${file}`);
  }
  // A key pressed (held HOLD ms); the picture settles after it, except in
  // play, where the enemies never stand still.
  async function press(name, hold = 0, settles = true) {
    const [key, code, keyCode] = keys[name];
    const event = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    await tools.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
    await sleep(hold || 80);
    await tools.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
    if (settles) await settle(`after ${name}`);
  }
  // A click at a point of the game's 320 x 240 screen, wherever the canvas is.
  async function click(x, y) {
    const box = await tools.evaluate(`(() => { const r = document.getElementById('screen')
      .getBoundingClientRect(); return [r.left, r.top, r.width / 320, r.height / 240]; })()`);
    const at = { x: box[0] + (x + 0.5) * box[2], y: box[1] + (y + 0.5) * box[3], button: 'left', clickCount: 1 };
    await tools.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at, button: 'none' });
    await tools.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
    await sleep(80);
    await tools.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
    await settle(`after a click at ${x}, ${y}`);
  }
  // The canvas is the game: a full picture of many colours with the status
  // panel (right of the maze) drawn.
  async function checkGame(what) {
    const [colours, panel, width, height] = await tools.evaluate(`(() => {
      const c = document.getElementById('screen');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      let panel = 0;
      for (let i = 0; i < d.length; i += 4) {
        seen.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
        if ((i / 4) % c.width >= 240 && d[i] + d[i + 1] + d[i + 2] > 60) panel++;
      }
      return [seen.size, panel, c.width, c.height];
    })()`);
    if (width !== 320 || height !== 240) fail(`${what}: the canvas is ${width} x ${height}, not the game's 320 x 240`);
    if (colours < 200 || panel < 2000)
      fail(`${what}: the canvas is not the maze (${colours} colours, ${panel} bright pixels in the panel)`);
    console.log(`page_check: ${what}: the maze on the canvas (${colours} colours)`);
  }
  function reportedNothing() {
    const problems = tools.logs.filter((line) => /exception|abort|Couldn't/i.test(line));
    if (problems.length) fail(`the page reported: ${problems.join(' | ')}`);
  }
  async function open() {
    const started = Date.now();
    await tools.send('Page.navigate', { url: page });
    for (;;) {
      if (Date.now() - started > 60000) {
        const state = await tools.evaluate(`JSON.stringify([typeof _grovetide_screen, typeof runtimeInitialized,
          typeof grovetidePage])`).catch((error) => error.message);
        fail(`no picture 60 s after opening the page (${state}): ${tools.logs.join(' | ')}`);
      }
      const drawn = await tools.evaluate(`typeof grovetidePage === 'object' && grovetidePage.width > 0`)
        .catch(() => false);
      if (drawn) break;
      await sleep(20);
    }
    const startup = Date.now() - started;
    await settle('the sound question');
    return startup;
  }

  // ---- a new game --------------------------------------------------------
  const startup = await open();
  console.log(`page_check: start-up ${startup} ms (page opened to the first frame on the canvas)`);
  // The licences the page links are served beside it: the game's and the fonts'.
  const licences = JSON.parse(await tools.evaluate(`(async () => JSON.stringify(await Promise.all(
    [...document.querySelectorAll('#bar a')].map(async (a) => {
      const reply = await fetch(a.href);
      return [a.getAttribute('href'), reply.status, await reply.text()];
    }))))()`));
  for (const [want, text] of [['LICENSE.txt', 'Permission is hereby granted'], ['OFL-1.1.txt', 'SIL OPEN FONT LICENSE']]) {
    const found = licences.find(([href]) => href === want);
    if (!found || found[1] !== 200 || !found[2].includes(text))
      fail(`the page does not link ${want} served beside it (${found ? `status ${found[1]}` : 'no link'})`);
  }
  console.log(`page_check: the page links ${licences.map(([href]) => href).join(' and ')}`);
  await shot('sound-question');
  await press('Return');                  // "Enable Sound?" "Yes"
  const sound = await tools.evaluate(`grovetidePage.audio ? grovetidePage.audio.context.state : 'none'`);
  if (sound !== 'running') fail(`the sound is ${sound} after "Yes" to the sound question`);
  await shot('title-menu');
  await sleep(3000);                      // the title music plays
  const peaks = await tools.evaluate(`grovetidePage.audio ? grovetidePage.audio.peaks : []`);
  if (!peaks.length || Math.max(...peaks) < 256)
    fail(`the title music is silent: the loudest samples of the last blocks are [${peaks}]`);
  console.log(`page_check: the title music plays (loudest samples of the last blocks: ${peaks.join(' ')})`);
  await press('Return');                  // "New game"
  await press('Up');                      // "easy"
  await press('Return');
  await shot('start-level-menu');
  await press('Return', 0, false);        // level 1
  await sleep(3000);                      // the maze fades in, the enemies appear
  await shot('play');
  await checkGame('a new game');
  await press('Right', 1500, false);      // a held key walks on
  // The window losing the focus stops play with the quit question, as on a
  // desktop; Escape backs out of it and play goes on.
  await tools.evaluate(`window.dispatchEvent(new Event('blur'))`);
  await settle('the quit question after the window lost the focus');
  await shot('quit-question-on-blur');
  await tools.evaluate(`window.dispatchEvent(new Event('focus'))`);
  await press('Escape', 0, false);
  await sleep(300);
  if (await stillFor(1000)) fail('play did not go on after Escape in the quit question');
  await click(314, 8);                    // the "X": "Do you want quit?"
  await shot('quit-question');
  await click(112, 138);                  // "Yes": saved, back to the title menu
  await sleep(500);                       // the page's copy to the browser's storage
  await shot('title-after-quit');

  // ---- the page again: "Continue" ---------------------------------------
  await open();
  const kept = await tools.evaluate(`FS.analyzePath('/media/cont.tll').exists`);
  if (!kept) fail('the continue file did not survive the reload');
  await press('Return');                  // "Enable Sound?" "Yes"
  await press('Down');                    // "Continue"
  await press('Return', 0, false);
  await sleep(3000);
  await shot('continued');
  await checkGame('"Continue" after a reload');
  reportedNothing();

  // ---- the page a third time, played with a gamepad ----------------------
  // A button of the scripted pad held HOLD ms, as press() holds a key.
  async function padPress(name, hold = 0, settles = true) {
    const held = (down) => tools.evaluate(`(() => { const b = testPad.buttons[${padButtons[name]}];
      b.pressed = b.touched = ${down}; b.value = ${down ? 1 : 0}; })()`);
    await held(true);
    await sleep(hold || 80);
    await held(false);
    if (settles) await settle(`after the pad's ${name}`);
  }
  async function padStick(x, y, hold) {
    await tools.evaluate(`testPad.axes[0] = ${x}, testPad.axes[1] = ${y}`);
    await sleep(hold);
    await tools.evaluate(`testPad.axes[0] = 0, testPad.axes[1] = 0`);
  }
  async function padPlugged(plugged) {
    await tools.evaluate(`testPads[0] = ${plugged ? 'testPad' : 'null'}, testPad.connected = ${plugged},
      window.dispatchEvent(new Event('${plugged ? 'gamepadconnected' : 'gamepaddisconnected'}'))`);
  }
  // Where the player stands: the middle of the maze's pixels of its red coat
  // (nothing else in the maze is that red), in the game's pixels.
  const playerAt = () => tools.evaluate(`(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, 240, c.height).data;
    let x = 0, y = 0, n = 0;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] > 150 && d[i + 1] < 90 && d[i + 2] < 90) { x += (i / 4) % 240; y += Math.floor(i / 4 / 240); n++; }
    }
    return n ? [Math.round(x / n), Math.round(y / n), n] : null;
  })()`);
  async function checkWalked(from, what, moved) {
    const to = await playerAt();
    if (!from || !to) fail(`${what}: the player is not on the canvas (${from} to ${to})`);
    if (!moved(to[0] - from[0], to[1] - from[1]))
      fail(`${what}: the player did not walk that way (from ${from.slice(0, 2)} to ${to.slice(0, 2)})`);
    console.log(`page_check: ${what}: the player walked from ${from.slice(0, 2)} to ${to.slice(0, 2)}`);
    return to;
  }

  const padStarted = Date.now();
  await tools.send('Page.addScriptToEvaluateOnNewDocument', { source: scriptedPads });
  await open();
  // The continue file of the game before goes, so that "Yes" must write it anew.
  await tools.evaluate(`FS.unlink('/media/cont.tll')`);
  await padPlugged(true);
  await padPress('A');                    // "Enable Sound?" "Yes"
  if (!await tools.evaluate(`!!grovetidePage.audio`)) fail('the pad\'s A did not answer the sound question');
  const title = await canvasHash();
  await padPress('Back');                 // the records tables
  await shot('pad-records');
  if (await canvasHash() === title) fail('the pad\'s Back did not open the records tables');
  await padPress('B');
  if (await canvasHash() !== title) fail('the pad\'s B did not go back from the records tables to the title');
  await padPress('Start');                // "New game"
  await padPress('Up');                   // "easy"
  await padPress('Start');
  await padPress('Start', 0, false);      // level 1
  await sleep(4000);                      // the player has appeared
  await checkGame('a game started with the pad');
  let at = await playerAt();
  await padPress('Right', 1000, false);   // the cross walks on while held
  await sleep(500);
  at = await checkWalked(at, 'the cross held right', (dx, dy) => dx >= 16 && Math.abs(dy) < 4);
  await padStick(0, 1, 1000);             // the stick down
  await sleep(500);
  at = await checkWalked(at, 'the stick held down', (dx, dy) => dy >= 16 && Math.abs(dx) < 4);
  // A finger above the centre of the maze walks up (back the way the stick
  // came) as a held mouse button does, sliding keeps it down, and a touch the
  // browser cancels lets go: the player stops.
  await tools.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  async function touch(type, x, y) {
    const box = await tools.evaluate(`(() => { const r = document.getElementById('screen')
      .getBoundingClientRect(); return [r.left, r.top, r.width / 320, r.height / 240]; })()`);
    const touchPoints = type === 'touchCancel' || type === 'touchEnd' ? [] :
      [{ x: box[0] + (x + 0.5) * box[2], y: box[1] + (y + 0.5) * box[3], id: 1 }];
    await tools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  await touch('touchStart', 120, 20);
  await sleep(600);
  await touch('touchMove', 126, 30);
  await sleep(600);
  at = await checkWalked(at, 'a finger held above the centre, sliding', (dx, dy) => dy <= -16 && Math.abs(dx) < 4);
  await touch('touchCancel');
  await sleep(400);
  const stopped = await playerAt();
  await sleep(800);
  await checkWalked(stopped, 'standing after the touch was cancelled', (dx, dy) => dx === 0 && dy === 0);
  await tools.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  // A key let go while Ctrl is held is let go all the same: the player stops.
  const [downKey, downCode, downKeyCode] = keys.Down;
  const downEvent = { key: downKey, code: downCode, windowsVirtualKeyCode: downKeyCode, nativeVirtualKeyCode: downKeyCode };
  await tools.send('Input.dispatchKeyEvent', { type: 'keyDown', ...downEvent });
  await sleep(800);
  await tools.send('Input.dispatchKeyEvent', { type: 'keyUp', ...downEvent, modifiers: 2 });
  await sleep(400);
  const letGo = await playerAt();
  await sleep(800);
  await checkWalked(letGo, 'standing after Down was let go with Ctrl held', (dx, dy) => dx === 0 && dy === 0);
  await shot('pad-play');
  await padPress('B');                    // the quit question
  await shot('pad-quit-question');
  await padPress('Right');                // "No"
  await padPress('A', 0, false);
  await sleep(300);
  if (await stillFor(1000)) fail('play did not go on after "No" chosen with the pad');
  await padPlugged(false);                // the pad pulled out: the quit question
  await settle('the quit question after the pad was pulled out');
  await shot('pad-pulled-out');
  await padPlugged(true);
  await padPress('Left');
  await padPress('A', 0, false);          // "Yes": saved, back to the title menu
  await settle('the title menu after "Yes" with the pad');
  await shot('pad-title-after-quit');
  if (!await tools.evaluate(`FS.analyzePath('/media/cont.tll').exists`))
    fail('"Yes" chosen with the pad saved no continue file');
  const ignored = tools.logs.filter((line) => /Scripted wheel.*no standard mapping/.test(line));
  if (ignored.length !== 1) fail(`the pad of no known mapping was named ${ignored.length} times, not once`);
  console.log(`page_check: played with a gamepad in ${((Date.now() - padStarted) / 1000).toFixed(1)} s; ` +
    `the other pad: ${ignored[0]}`);

  // ---- "Exit": the page says the game has ended --------------------------
  await press('Escape');                  // the cursor on "Exit"
  await press('Return', 0, false);
  await sleep(1500);
  await shot('exit');
  const [ended, status] = await tools.evaluate(`[grovetidePage.ended,
    getComputedStyle(document.getElementById('status')).display !== 'none' &&
    document.getElementById('status').textContent]`);
  if (!ended || !/Reload/.test(status)) fail(`"Exit" left a page that does not say the game has ended (${status})`);
  reportedNothing();
}

try {
  await main();
} catch (error) {
  if (!failed) console.error(`page_check: ${error.message}`);
  failed = true;
} finally {
  for (const child of children) child.kill();
  await sleep(200);
  // Chromium may still be writing its profile as it ends.
  rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}
process.exit(failed ? 1 : 0);
