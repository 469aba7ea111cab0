// What the program asks of the page. Emscripten links these in as C functions.
mergeInto(LibraryManager.library, {
  // Whether the browser kept the data folder. A page that says nothing is taken to have kept it.
  pageDataChanged: function () {
    return Module['onDataChanged']() === false ? 0 : 1;
  },

  pageSceneShown: function (name) {
    Module['onSceneShown'](UTF8ToString(name));
  },

  pageFail: function (reason) {
    Module['onFailure'](UTF8ToString(reason));
  },

  // Makes up for two things that Emscripten's OpenAL lacks.
  pageTuneAudio__deps: ['$AL'],
  pageTuneAudio: function () {
    if (!AL.currentCtx) return;
    // It hands the browser only a tenth of a second ahead, so a longer frame would tear the music.
    AL.QUEUE_LOOKAHEAD = 1;

    // It has no limiter. A compressor stands in, and `trim` takes back the 3.4 dB that one so set adds by itself.
    var context = AL.currentCtx.audioCtx;
    var trim = new GainNode(context, { gain: 0.675 });
    var limiter = new DynamicsCompressorNode(context, { threshold: -6, knee: 0, ratio: 20, attack: 0, release: 0.2 });
    AL.currentCtx.gain.disconnect();
    AL.currentCtx.gain.connect(trim).connect(limiter).connect(context.destination);
    Module['audioContext'] = context;
  },
});
