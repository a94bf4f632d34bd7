// The game under node plays headless on SDL's dummy screen, with the
// machine's own files and the command line node was given.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['SDL_VIDEODRIVER'] = 'dummy';
  // The machine's files have no mount of emscripten's own, which its fsync
  // (the continue file is synced before it takes its name) looks at: an empty
  // one, whose files need no syncing beyond the machine's own writes.
  var open = FS.open;
  FS.open = function () {
    var stream = open.apply(FS, arguments);
    if (stream.node && !stream.node.mount) stream.node.mount = { type: {} };
    return stream;
  };
});
