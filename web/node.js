// The game under node plays headless on SDL's dummy screen, with the
// machine's own files and the command line node was given.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['SDL_VIDEODRIVER'] = 'dummy';
});
