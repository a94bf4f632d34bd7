// The page around the game: draws the game's screen on the canvas at the
// largest whole scale that fits, hands it the keyboard, the mouse and a
// gamepad, plays its sound through Web Audio, and keeps the files it writes
// in the media folder (the continue file, the records) in the browser's
// storage.
Module['canvas'] = document.getElementById('screen');
Module['preRun'] = Module['preRun'] || [];
Module['print'] = function (text) { console.log(text); };
Module['printErr'] = function (text) { console.warn(text); };

var grovetidePage = {
  canvas: document.getElementById('screen'),
  status: document.getElementById('status'),
  image: null,       // ImageData of the screen's size
  width: 0,
  height: 0,
  audio: null,       // { context, node, buffer, peaks }
  heldKeys: {},      // SDL key numbers the page has pressed and not yet released
  keyOfPlace: {},    // the SDL key number each held key (by its place) was pressed as
  focused: true,     // what the game was last told of the keyboard's focus
  packed: null,      // names in /media that came with the page (never saved)
  restored: [],      // names in /media that came from the browser's storage
  syncing: false,
  syncAgain: false,
  syncTimer: 0,
  ended: false,
};

// ---- the screen -----------------------------------------------------------

// The largest whole factor of the game's pixels that fits the window, in the
// screen's own pixels so that every game pixel is a crisp square. A window too
// small for the game and the controls line shows the game alone, shrunk if
// need be, so that all of it shows.
function grovetideFit() {
  var page = grovetidePage;
  if (!page.width) return;
  var ratio = window.devicePixelRatio || 1;
  var controls = document.getElementById('bar');
  var fitBelow = function (bar) {
    return Math.min(window.innerWidth * ratio / page.width, (window.innerHeight - bar) * ratio / page.height);
  };
  controls.style.display = '';
  var fit = document.fullscreenElement ? fitBelow(0) : fitBelow(controls.offsetHeight + 16);
  if (fit < 1 && !document.fullscreenElement) {
    controls.style.display = 'none';
    fit = fitBelow(0);
  }
  var factor = fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.25);
  page.canvas.style.width = (page.width * factor / ratio) + 'px';
  page.canvas.style.height = (page.height * factor / ratio) + 'px';
}
window.addEventListener('resize', grovetideFit);
document.addEventListener('fullscreenchange', grovetideFit);

// Copies the game's screen (RGB 565) to the canvas; the game only ever waits
// between whole frames, so the screen is always a finished one here.
function grovetideDraw() {
  var page = grovetidePage;
  if (page.ended) return;
  requestAnimationFrame(grovetideDraw);
  if (typeof _grovetide_screen !== 'function' || !runtimeInitialized) return;
  grovetidePollPad();
  var layout = _grovetide_screen() >> 2;
  var pixels = HEAP32[layout], width = HEAP32[layout + 1], height = HEAP32[layout + 2];
  var pitch = HEAP32[layout + 3];
  if (!pixels || !width) return;
  if (width !== page.width || height !== page.height) {
    page.width = width;
    page.height = height;
    page.canvas.width = width;
    page.canvas.height = height;
    page.image = page.canvas.getContext('2d').createImageData(width, height);
    page.status.style.display = 'none';
    grovetideFit();
  }
  var out = page.image.data, o = 0;
  for (var y = 0; y < height; y++) {
    var i = (pixels + y * pitch) >> 1;
    for (var x = 0; x < width; x++, o += 4) {
      var p = HEAPU16[i + x];
      var r = p >> 11, g = (p >> 5) & 63, b = p & 31;
      out[o] = (r << 3) | (r >> 2);
      out[o + 1] = (g << 2) | (g >> 4);
      out[o + 2] = (b << 3) | (b >> 2);
      out[o + 3] = 255;
    }
  }
  page.canvas.getContext('2d').putImageData(page.image, 0, 0);
}
requestAnimationFrame(grovetideDraw);

function grovetideToggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.getElementById('stage').requestFullscreen().catch(function () {});
}
document.getElementById('fullscreen').addEventListener('click', function (event) {
  grovetideToggleFullscreen();
  event.currentTarget.blur();
});

// ---- the keyboard and the mouse ------------------------------------------

// The keys the game knows, by their place on the keyboard, as SDL 1.2 numbers
// (a US keyboard's places, for what grovetideTypedKey does not name).
var grovetideKeys = {
  ArrowUp: 273, ArrowDown: 274, ArrowRight: 275, ArrowLeft: 276,
  Enter: 13, NumpadEnter: 271, Escape: 27, Space: 32, Backspace: 8, Tab: 9,
  Minus: 45, Equal: 61, NumpadAdd: 270, NumpadSubtract: 269,
  ShiftLeft: 304, ShiftRight: 303, ControlLeft: 306, ControlRight: 305, AltLeft: 308, AltRight: 307,
};
(function () {
  for (var c = 0; c < 26; c++) grovetideKeys['Key' + String.fromCharCode(65 + c)] = 97 + c;
  for (var d = 0; d < 10; d++) grovetideKeys['Digit' + d] = 48 + d;
})();

// Letters, digits and the volume keys by what they type on the player's own
// keyboard, as the desktop game sees them: "a" on a French keyboard is "a",
// wherever it sits. A key that types nothing of these goes by its place.
function grovetideTypedKey(key) {
  if (key.length !== 1) return undefined;
  var c = key.toLowerCase();
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c.charCodeAt(0);
  return { '-': 45, '+': 43, '=': 61 }[c];
}

function grovetideKey(event, down) {
  if (grovetidePage.ended || !runtimeInitialized) return;
  grovetideResumeSound();
  // Full screen is the page's: the browser lets only the page ask for it.
  if (down && (event.code === 'F11' || (event.code === 'Enter' && event.altKey))) {
    event.preventDefault();
    if (!event.repeat) grovetideToggleFullscreen();
    return;
  }
  // A key is let go as the key it was pressed as, whatever Shift did meanwhile.
  var sym = down ? grovetideTypedKey(event.key) : grovetidePage.keyOfPlace[event.code];
  if (sym === undefined) sym = grovetideKeys[event.code];
  if (sym === undefined) return;
  // Ctrl and Meta chords are the browser's (Ctrl+R, Meta+Tab ...): no key
  // goes down with them; but a key held before is let go whatever is held
  // when it comes up, or the game would hold it for ever.
  if (down && (event.ctrlKey || event.metaKey)) return;
  event.preventDefault();
  if (event.repeat) return;  // SDL repeats held keys itself, as the game asks
  if (down === !!grovetidePage.heldKeys[sym]) return;
  if (down) {
    grovetidePage.heldKeys[sym] = true;
    grovetidePage.keyOfPlace[event.code] = sym;
  } else {
    delete grovetidePage.heldKeys[sym];
    delete grovetidePage.keyOfPlace[event.code];
  }
  _grovetide_key(down ? 1 : 0, sym, down && event.key.length === 1 ? event.key.charCodeAt(0) : 0);
}
window.addEventListener('keydown', function (event) { grovetideKey(event, true); });
window.addEventListener('keyup', function (event) { grovetideKey(event, false); });
// Leaving the tab or the window takes the keyboard away: the game hears it as
// a desktop game hears its window losing the focus (in play, it asks whether
// to quit). Keys held then would stay down for ever, so they are let go.
function grovetideFocus(gained) {
  if (!runtimeInitialized || grovetidePage.ended) return;
  if (gained === grovetidePage.focused) return;
  grovetidePage.focused = gained;
  if (!gained) {
    for (var sym in grovetidePage.heldKeys) _grovetide_key(0, Number(sym), 0);
    grovetidePage.heldKeys = {};
    grovetidePage.keyOfPlace = {};
  }
  _grovetide_focus(gained ? 1 : 0);
}
window.addEventListener('blur', function () { grovetideFocus(false); });
window.addEventListener('focus', function () { grovetideFocus(true); });
document.addEventListener('visibilitychange', function () {
  grovetideFocus(document.visibilityState === 'visible' && document.hasFocus());
});

// A point of the canvas in the game's pixels.
function grovetidePoint(event) {
  var page = grovetidePage, box = page.canvas.getBoundingClientRect();
  var x = Math.floor((event.clientX - box.left) * page.width / box.width);
  var y = Math.floor((event.clientY - box.top) * page.height / box.height);
  return [Math.min(Math.max(x, 0), page.width - 1), Math.min(Math.max(y, 0), page.height - 1)];
}
function grovetideButton(event, down) {
  if (grovetidePage.ended || !runtimeInitialized || !grovetidePage.width) return;
  grovetideResumeSound();
  var point = grovetidePoint(event);
  // SDL numbers the buttons left 1, middle 2, right 3.
  _grovetide_mouse_button(down ? 1 : 0, event.button + 1, point[0], point[1]);
  event.preventDefault();
}
grovetidePage.canvas.addEventListener('mousedown', function (event) {
  grovetidePage.canvas.focus();
  grovetideButton(event, true);
});
window.addEventListener('mouseup', function (event) { grovetideButton(event, false); });
grovetidePage.canvas.addEventListener('mousemove', function (event) {
  if (grovetidePage.ended || !runtimeInitialized || !grovetidePage.width) return;
  var point = grovetidePoint(event);
  _grovetide_mouse_motion(point[0], point[1]);
});
grovetidePage.canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
// A finger is the left button, as a held mouse button is: the first finger
// down presses it, sliding moves the pointer with it, lifting the finger or a
// touch the browser cancels (a system gesture, say) lets it go. Other fingers
// meanwhile are ignored.
var grovetideFinger = null;
function grovetideOurTouch(event) {
  for (var i = 0; i < event.changedTouches.length; i++) {
    if (event.changedTouches[i].identifier === grovetideFinger) return event.changedTouches[i];
  }
  return null;
}
function grovetideTouchAsButton(event, touch, down) {
  grovetideButton({ clientX: touch.clientX, clientY: touch.clientY, button: 0,
                    preventDefault: function () { event.preventDefault(); } }, down);
}
grovetidePage.canvas.addEventListener('touchstart', function (event) {
  event.preventDefault();
  if (grovetideFinger !== null) return;
  var touch = event.changedTouches[0];
  grovetideFinger = touch.identifier;
  grovetidePage.canvas.focus();
  grovetideTouchAsButton(event, touch, true);
}, { passive: false });
grovetidePage.canvas.addEventListener('touchmove', function (event) {
  var touch = grovetideOurTouch(event);
  event.preventDefault();
  if (!touch || grovetidePage.ended || !runtimeInitialized || !grovetidePage.width) return;
  var point = grovetidePoint(touch);
  _grovetide_mouse_motion(point[0], point[1]);
}, { passive: false });
function grovetideTouchGone(event) {
  var touch = grovetideOurTouch(event);
  if (!touch) return;
  grovetideFinger = null;
  grovetideTouchAsButton(event, touch, false);
}
grovetidePage.canvas.addEventListener('touchend', grovetideTouchGone, { passive: false });
grovetidePage.canvas.addEventListener('touchcancel', grovetideTouchGone, { passive: false });

// ---- the gamepad -------------------------------------------------------------

// A pad the browser maps the "standard" way plays as the desktop game's pad:
// once an animation frame the page looks at it and hands the game only what
// changed (the bridge numbers the buttons as the desktop pad does). Pads of
// other mappings number their buttons every which way and are left alone.
var grovetidePad = {
  index: -1,     // the pad in use, as navigator.getGamepads() places it; -1: none
  held: {},      // the standard buttons last sent as pressed
  stick: [0, 0], // the left stick as last sent, in SDL's range
  ignored: {},   // pads already named in the console as ignored
};
// The standard buttons the game uses: A, B, X, Y, the shoulders, Back, Start
// and the cross (up, down, left, right).
var grovetidePadButtons = [0, 1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15];

function grovetidePads() {
  if (!navigator.getGamepads) return [];
  try {
    return navigator.getGamepads() || [];
  } catch (e) {
    return [];  // a page embedded without the permission to see pads
  }
}
// The first connected pad of the standard mapping; the others are named once.
function grovetideStandardPad(pads) {
  for (var i = 0; i < pads.length; i++) {
    var pad = pads[i];
    if (!pad || !pad.connected) continue;
    if (pad.mapping === 'standard') return pad;
    if (!grovetidePad.ignored[pad.id]) {
      grovetidePad.ignored[pad.id] = true;
      console.log('Grovetide: the gamepad "' + pad.id + '" has no standard mapping in this browser, so it is ignored');
    }
  }
  return null;
}
function grovetidePollPad() {
  var page = grovetidePage, state = grovetidePad;
  if (page.ended || !runtimeInitialized || !page.width) return;  // the game's events start with its screen
  var pads = grovetidePads();
  var pad = state.index >= 0 ? pads[state.index] : null;
  if (state.index >= 0 && !(pad && pad.connected)) {
    state.index = -1;
    _grovetide_pad_attached(0);
  }
  if (state.index < 0) {
    pad = grovetideStandardPad(pads);
    if (!pad) return;
    state.index = pad.index;
    state.held = {};
    state.stick = [0, 0];
    _grovetide_pad_attached(1);
  }
  grovetidePadButtons.forEach(function (button) {
    var down = !!(pad.buttons[button] && pad.buttons[button].pressed);
    if (down === !!state.held[button]) return;
    if (down) {
      state.held[button] = true;
      grovetideResumeSound();
    } else {
      delete state.held[button];
    }
    _grovetide_pad_button(button, down ? 1 : 0);
  });
  for (var axis = 0; axis < 2; axis++) {
    var value = Math.max(-32768, Math.min(32767, Math.round((pad.axes[axis] || 0) * 32767)));
    if (value === state.stick[axis]) continue;
    state.stick[axis] = value;
    _grovetide_pad_axis(axis, value);
  }
}
// Between two frames a pad may come or go; the next look tells the game.
window.addEventListener('gamepadconnected', grovetidePollPad);
window.addEventListener('gamepaddisconnected', grovetidePollPad);

// ---- the sound --------------------------------------------------------------

// SDL's audio driver (sdl_webaudio.c) opens the sound; a Web Audio node then
// asks the game's mixer for each block of samples.
Module['grovetideAudioOpen'] = function (rate, channels, samples) {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var context;
  try {
    context = new Context({ sampleRate: rate });
  } catch (e) {
    console.warn('Grovetide: no sound at ' + rate + ' Hz: ' + e);
    return;
  }
  var frames = 2048;
  var bytes = frames * channels * 2;
  var node = context.createScriptProcessor(frames, 0, 2);
  var buffer = _malloc(bytes);
  var peaks = [];
  node.onaudioprocess = function (event) {
    var out = event.outputBuffer;
    var left = out.getChannelData(0), right = out.getChannelData(1);
    if (grovetidePage.ended || !_grovetide_audio_fill(buffer, bytes)) {
      left.fill(0);
      right.fill(0);
      return;
    }
    var s = buffer >> 1, peak = 0;
    for (var f = 0; f < frames; f++) {
      var l = HEAP16[s + f * channels], r = channels > 1 ? HEAP16[s + f * channels + 1] : l;
      left[f] = l / 32768;
      right[f] = r / 32768;
      peak = Math.max(peak, Math.abs(l), Math.abs(r));
    }
    // The loudest sample of each of the last blocks, to tell sound from silence.
    peaks.push(peak);
    if (peaks.length > 8) peaks.shift();
  };
  node.connect(context.destination);
  grovetidePage.audio = { context: context, node: node, buffer: buffer, peaks: peaks };
};
Module['grovetideAudioClose'] = function () {
  var audio = grovetidePage.audio;
  if (!audio) return;
  audio.node.disconnect();
  audio.context.close();
  grovetidePage.audio = null;
};
// Browsers start sound only after the player has touched the page.
function grovetideResumeSound() {
  var audio = grovetidePage.audio;
  if (audio && audio.context.state === 'suspended') audio.context.resume();
}

// ---- the saved files ------------------------------------------------------

// The media folder is the page's own (packed into index.data); what the game
// writes there is copied to /saves, kept in IndexedDB, after every change, and
// put back into the media folder before the game starts.
function grovetideEntries(folder, skip) {
  var found = [];
  (function walk(relative) {
    FS.readdir(folder + relative).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = relative + '/' + name;
      if (skip && skip[path]) return;
      var isFolder = FS.isDir(FS.stat(folder + path).mode);
      found.push({ path: path, folder: isFolder });
      if (isFolder) walk(path);
    });
  })('');
  return found;
}
function grovetideCopy(from, to, entries) {
  entries.forEach(function (entry) {
    if (entry.folder) {
      try { FS.mkdir(to + entry.path); } catch (e) { /* there already */ }
    } else {
      FS.writeFile(to + entry.path, FS.readFile(from + entry.path));
    }
  });
}

Module['preRun'].push(function () {
  ENV['SDL_VIDEODRIVER'] = 'dummy';
  FS.mkdirTree('/media');
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('grovetide-saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Grovetide: the saved games could not be read: ' + error);
    else {
      var entries = grovetideEntries('/saves');
      grovetideCopy('/saves', '/media', entries);
      grovetidePage.restored = entries.map(function (entry) { return entry.path; });
    }
    removeRunDependency('grovetide-saves');
  });
});
Module['onRuntimeInitialized'] = function () {
  // What is in the media folder now and was not restored came with the page.
  var restored = {};
  grovetidePage.restored.forEach(function (path) { restored[path] = true; });
  grovetidePage.packed = {};
  grovetideEntries('/media').forEach(function (entry) {
    if (!restored[entry.path] && !entry.folder) grovetidePage.packed[entry.path] = true;
  });
  // Every change to a file of the media folder is followed by a copy.
  ['close', 'rename', 'unlink', 'rmdir'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      var first = arguments[0];
      var path = typeof first === 'string' ? first : first && first.path;
      if (name !== 'close' || (first && (first.flags & 3) !== 0)) grovetideSaveSoon(path);
      return result;
    };
  });
};
function grovetideSaveSoon(path) {
  if (!path || !grovetidePage.packed) return;
  var whole = path.charAt(0) === '/' ? path : FS.cwd().replace(/\/$/, '') + '/' + path;
  if (whole.indexOf('/media/') !== 0) return;
  if (!grovetidePage.syncTimer) grovetidePage.syncTimer = setTimeout(grovetideSave, 0);
}
function grovetideSave() {
  var page = grovetidePage;
  page.syncTimer = 0;
  if (page.syncing) { page.syncAgain = true; return; }
  var wanted = grovetideEntries('/media', page.packed);
  var present = {};
  wanted.forEach(function (entry) { present[entry.path] = true; });
  // Whatever the game removed goes from the storage too, deepest first.
  grovetideEntries('/saves').reverse().forEach(function (entry) {
    if (present[entry.path]) return;
    if (entry.folder) FS.rmdir('/saves' + entry.path);
    else FS.unlink('/saves' + entry.path);
  });
  grovetideCopy('/media', '/saves', wanted);
  page.syncing = true;
  FS.syncfs(false, function (error) {
    page.syncing = false;
    if (error) console.warn('Grovetide: the game could not be saved in the browser: ' + error);
    if (page.syncAgain) { page.syncAgain = false; grovetideSave(); }
  });
}

Module['onExit'] = function (status) {
  grovetidePage.ended = true;
  grovetidePage.status.textContent = status === 0 ? 'The game has ended. Reload the page to play again.'
                                                 : 'The game stopped (status ' + status + '). Reload the page.';
  grovetidePage.status.style.display = 'block';
  grovetidePage.canvas.style.opacity = '0.25';
};
Module['onAbort'] = function (what) {
  if (!runtimeInitialized) {
    grovetideCannotLoad();
    return;
  }
  grovetidePage.ended = true;
  grovetidePage.status.textContent = 'The game stopped: ' + what;
  grovetidePage.status.style.display = 'block';
};

// ---- a page that cannot load ------------------------------------------------

// The game's files (index.js, index.wasm, index.data) come from the server
// beside this page; a page opened as a file, or served without them, says so
// instead of loading for ever.
function grovetideCannotLoad(why) {
  if (grovetidePage.ended) return;
  grovetidePage.ended = true;
  grovetidePage.status.textContent = location.protocol === 'file:'
    ? 'The game cannot start from a file: serve its folder (for example "python3 -m http.server" in it) and open the address that gives.'
    : 'The game could not load' + (why ? ' (' + why + ')' : '') + ': index.wasm and index.data must be served beside this page. Reload to try again.';
  grovetidePage.status.style.display = 'block';
}
if (location.protocol === 'file:') grovetideCannotLoad();
window.addEventListener('error', function (event) {
  if (!runtimeInitialized) grovetideCannotLoad(event.message);
});
window.addEventListener('unhandledrejection', function (event) {
  if (!runtimeInitialized) grovetideCannotLoad(String(event.reason));
});
