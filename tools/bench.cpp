// How fast the busiest level runs; docs/speed.md has the figures and what they mean.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "driver/Offscreen.h"
#include "driver/Timing.h"
#include "driver/autopilot/Autopilot.h"
#include "run/PartidaManager.h"
#include "store/SceneNames.h"

namespace {

using namespace trunvale;

// Counted by the operator new at the end of the file. Each thread has its own count, so a measure
// sees only the allocations of the thread that runs it.
thread_local long allocations = 0;

/// The autopilot's race through a level, begun again whenever it ends. Its thinking is not part of any measure.
class Racing {
public:
    // The benchmark's two arguments choose the race: the chapter first, then the level.
    explicit Racing(const benchmark::State& state, SessionOptions options = {})
        : game(std::move(options)),
          chapter_(static_cast<int>(state.range(0))),
          level_(static_cast<int>(state.range(1))) {
        begin();
    }

    // To be called before each frame. It starts the race again if it is over, so a benchmark can
    // run for more frames than one race lasts, and then lets the pilot act on the current state.
    void steer() {
        if (!manager->isRacing()) begin();
        game.pilot();
    }
    void runFrame() { game.world().runFrame(Session::frameSeconds); }

    Session game;
    Ref<PartidaManager> manager;

private:
    // The manager is looked up anew for each race, and the autopilot engaged again. The wait lets
    // the race get as far as having racers, so that the first measured frame is not one of an
    // empty track.
    void begin() {
        game.race(chapter_, level_);
        manager = game.world().find<PartidaManager>();
        engageAutopilot(game);
        game.waitUntil([this] { return manager->racerCount() > 0; }, 10);
    }

    int chapter_, level_;
};

void frameWithoutDrawing(benchmark::State& state) {
    Racing race(state);
    double total = 0;
    for ([[maybe_unused]] const auto frame : state) {
        race.steer();
        const double seconds = secondsOf([&] { race.runFrame(); });
        // Only the time given here counts for the benchmark, which is registered with
        // UseManualTime; steering lies outside it.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["racers"] = race.manager->racerCount();
    // Game time divided by the time spent on it. If frames take a tenth of frameSeconds on
    // average, this gives 10.
    state.counters["timesRealTime"] = static_cast<double>(state.iterations()) * Session::frameSeconds / total;
}

void buildingAFrame(benchmark::State& state) {
    Racing race(state);
    Composer composer;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        race.steer();
        race.runFrame();
        // The world has already moved on by a frame, so this times the composer's work alone. The
        // counter keeps the worst frame, not the average.
        state.SetIterationTime(
            secondsOf([&] { drawCalls = std::max(drawCalls, composer.paint(race.game.world()).batches().size()); }));
    }
    state.counters["mostDrawCalls"] = static_cast<double>(drawCalls);
}

/// With a software renderer this includes the work that a GPU would do on the vertices.
void buildingAndSubmittingAFrame(benchmark::State& state) {
    Racing race(state);
    Gpu& gpu = race.game.screen().gpu();
    std::size_t textureBytes = 0;
    for ([[maybe_unused]] const auto sample : state) {
        // Samples lie 20 frames apart, so the 300 registered below spread over 6000 frames of
        // racing.
        for (int frame = 0; frame < 20; ++frame) {
            race.steer();
            race.runFrame();
        }
        // This first drawing is not timed. It takes on the work that is due only once after the
        // world has changed, and finish waits for it, so that the timed drawing of the same world
        // does not pay for what was left over.
        gpu.draw(race.game.world());
        Offscreen::finish();
        state.SetIterationTime(busySecondsOf([&] { gpu.draw(race.game.world()); }));
        Offscreen::finish();
        textureBytes = std::max(textureBytes, gpu.textureBytes());
    }
    state.counters["mostTextureMiB"] = static_cast<double>(textureBytes) / (1 << 20);
}

void allocationsInAFrame(benchmark::State& state) {
    Racing race(state);
    World& world = race.game.world();
    Composer composer;
    double quiet = 0, allocating = 0;
    for ([[maybe_unused]] const auto frame : state) {
        race.steer();
        const long creations = world.creations();
        // Read after steering, so that the pilot's own allocations are left out.
        const long before = allocations;
        race.runFrame();
        composer.paint(world);
        // A frame that creates objects is expected to allocate, so it is left out of both
        // counters.
        if (world.creations() != creations) continue;
        ++quiet;
        // Adds one for a frame with any allocation, however many there were. The result is a
        // number of frames, to be compared with quietFrames.
        allocating += allocations > before;
    }
    state.counters["quietFrames"] = quiet;
    state.counters["ofWhichAllocate"] = allocating;
}

// The race only provides a session with a level chosen; each iteration opens the scene once more.
// The library does the timing here and picks the number of iterations.
void buildingTheRaceScene(benchmark::State& state) {
    Racing race(state);
    for ([[maybe_unused]] const auto load : state) race.game.open(raceScene);
}

// A fixed number of frames, so that each run covers the same stretch of racing instead of as many
// frames as the library sees fit.
constexpr int aWholeRace = 15000;
constexpr auto micros = benchmark::kMicrosecond;

// From few racers to many, and the longest level without any.
BENCHMARK(frameWithoutDrawing)
    ->Args({47, 15})
    ->Args({20, 4})
    ->Args({36, 8})
    ->Args({47, 10})
    ->Iterations(aWholeRace)
    ->UseManualTime()
    ->Unit(micros);
BENCHMARK(buildingAFrame)->Args({47, 10})->Iterations(aWholeRace)->UseManualTime()->Unit(micros);
BENCHMARK(buildingAndSubmittingAFrame)->Args({47, 10})->Iterations(300)->UseManualTime()->Unit(micros);
// Without UseManualTime, as the loop sets no iteration time: the counters are the result here.
BENCHMARK(allocationsInAFrame)->Args({47, 10})->Iterations(aWholeRace)->Unit(micros);
BENCHMARK(buildingTheRaceScene)->Args({47, 10})->Unit(benchmark::kMillisecond);

}  // namespace

// Kept out of line, or the compiler takes `free` for the wrong partner of `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard array form of new calls this one, so arrays are counted too. Types with
    // extended alignment use another form and are not.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may choose this form when it knows the size. It has to be replaced along with the
// other, since the memory comes from malloc.
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
