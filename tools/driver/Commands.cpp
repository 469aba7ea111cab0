/*
 * Carries out the driver's text commands on a session and answers each with one line of JSON. A
 * line is wrapped in a reader of words, and carryOut picks the command, which takes its own
 * arguments from that reader in order. Some commands report or change one thing and give a result
 * of their own; those that move the game on answer with the state they leave behind. Any problem
 * is thrown as an exception, at whatever depth, and becomes an error object at the outermost
 * level, so the session can go on with the next line.
 */
#include "driver/Commands.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "driver/Offscreen.h"
#include "driver/Timing.h"
#include "driver/autopilot/Autopilot.h"
#include "platform/ui/Label.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

// With the game's own 32-bit floats, so that 0.4 is written as 0.4.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// The words of a command.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Takes the next word and insists that the value uses all of it: "12x" or "1.5" as an int is
    // refused, rather than leaving the rest for the next argument. The last word of a line ends at
    // the end of the stream, where there is no character to peek at, hence the test for eof first.
    template <class T>
    T take() {
        T value{};
        const bool wholeWord = stream_ >> value && (stream_.eof() || std::isspace(stream_.peek()));
        if (!wholeWord) throw Error("an argument is missing or malformed");
        return value;
    }
    float takeSeconds() {
        const auto seconds = take<float>();
        if (seconds < 0 || seconds > 1e6F) throw Error("seconds run from 0 to a million");
        return seconds;
    }
    /// A number, a word, or nothing.
    Control::Argument takeArgument() {
        if ((stream_ >> std::ws).eof()) return {};
        // The first character decides. "3" becomes a number and "3a" an error, while "-1" does not
        // begin with a digit and so is taken as a word.
        if (std::isdigit(stream_.peek())) return take<int>();
        return take<std::string>();
    }
    // Takes everything up to the end of the line, inner spaces included, which suits paths and
    // JSON. Spaces, tabs and a carriage return at the end are dropped. A line with nothing left is
    // an error.
    std::string takeRest() {
        std::string rest;
        if (!std::getline(stream_ >> std::ws, rest)) throw Error("an argument is missing");
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream stream_;
};

Json stateOf(const ProtagonistaController& player) {
    const Vec3 at = player.object().position();
    return {{"x", at.x},
            {"z", at.z},
            {"speed", player.DemanarVelocitat()},
            {"sprint", player.DemanarVelocitatSprintFinal()},
            {"direction", player.DemanarDireccioProtagonista()},
            {"lane", player.DemanarLiniaActualProtagonista()},
            {"controllable", player.DemanarSiEsControlable()},
            {"stunned", player.DemanarSiEstaStunnejat()},
            {"hidden", player.DemanarSiEstaAmagat()}};
}

// The keys about the race appear only while the world has a PartidaManager, so a reader must
// expect them to be absent in other scenes.
Json state(Session& session) {
    const World& world = session.world();
    Json state{{"scene", session.scene()}, {"timeScale", world.time.scale}};
    if (const auto* race = world.tryFind<PartidaManager>()) {
        state.update({{"position", race->position()},
                      {"racers", race->racerCount()},
                      {"clock", race->clock()},
                      {"finished", race->hasFinished()},
                      {"wasted", race->isWasted()},
                      {"player", stateOf(world.find<ProtagonistaController>())}});
    }
    return state;
}

Json switchAutopilot(Session& session, Words& words) {
    const auto setting = words.take<std::string>();
    if (setting != "on" && setting != "off") throw Error("the autopilot is either on or off");
    if (setting == "off") session.pilot = nullptr;
    // Switching on twice keeps the pilot that is already at work. An empty pilot is what stands
    // for "off".
    if (setting == "on" && !session.pilot) engageAutopilot(session);
    return Json::object();
}

Json objects(Session& session) {
    Json list = Json::array();
    for (const Object* object : session.world().instances()) {
        const Vec3 at = object->position();
        list.push_back({{"template", object->templateName()},
                        {"tag", object->tag()},
                        {"x", at.x},
                        {"y", at.y},
                        {"z", at.z},
                        {"active", object->isActiveInHierarchy()}});
    }
    return {{"objects", list}};
}

// The counterpart of takeArgument: a number, a text, or null for a control without an argument. A
// button's argument can thus be handed back to the tap command.
Json argumentOf(const Control& control) {
    if (const int* number = std::get_if<int>(&control.argument)) return *number;
    if (const auto* text = std::get_if<std::string>(&control.argument)) return *text;
    return nullptr;
}

Json ui(Session& session) {
    Json labels = Json::array();
    for (const auto& [label, size, area] : shownLabels(session.world())) {
        labels.push_back(
            {{"name", label->object().name()}, {"text", label->plainText()}, {"overflows", label->overflows(size)}});
    }
    Json buttons = Json::array();
    for (const auto& [control, area] : reachableControls(session.world())) {
        // Places and sizes are given as fractions of the screen, so they do not depend on its
        // resolution. On a screen of 640 by 360, a centre at 320, 90 becomes 0.5, 0.25.
        const Vec2 centre = area.centre() / session.world().screenSize;
        const Vec2 size = area.size() / session.world().screenSize;
        buttons.push_back({{"action", control->action},
                           {"argument", argumentOf(*control)},
                           {"x", centre.x},
                           {"y", centre.y},
                           {"w", size.x},
                           {"h", size.y}});
    }
    return {{"labels", labels}, {"buttons", buttons}};
}

// The field is returned by value, but what it holds is a pointer to the variable, so an assignment
// through it reaches the store itself.
Field fieldNamed(Session& session, const std::string& name) {
    for (Field& field : fieldsOf(session.store())) {
        if (field.name == name) return field;
    }
    throw Error("the store has no field '" + name + "'");
}

Json get(Session& session, Words& words) {
    const Field field = fieldNamed(session, words.take<std::string>());
    return {{"value", std::visit([](const auto* value) { return Json(*value); }, field.value)}};
}

/// JSON's own conversions would cut 1.5 to 1, and make anything of a number that is out of range.
template <class T>
void assign(T& field, const Json& given) {
    // bool is left out because std::in_range does not accept it; get checks its kind below.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // JSON numbers without a sign are compared as unsigned, or those above the signed 64-bit
        // range would turn negative. For a 32-bit int, 3000000000 is refused, as is -1 for an
        // unsigned field, and 1.5 for either because it is no integer.
        const bool fits = given.is_number_unsigned()
                              ? std::in_range<T>(given.get<std::uint64_t>())
                              : given.is_number_integer() && std::in_range<T>(given.get<std::int64_t>());
        if (!fits) throw Error(given.dump() + " is no whole number that fits this field");
    }
    // get throws if the JSON is of another kind, such as a text for a number.
    field = given.get<T>();
}

template <class T>
void assign(std::vector<T>& field, const Json& given) {
    if (!given.is_array()) throw Error("this field is an array");
    // The elements are gathered aside and moved in at the end, so one bad element leaves the field
    // as it was.
    std::vector<T> elements;
    for (const Json& element : given) {
        // A variable of its own instead of a reference to an element, which a vector of bool could
        // not give.
        T value{};
        assign(value, element);
        elements.push_back(value);
    }
    // The game counts on its arrays' lengths.
    elements.resize(std::max(elements.size(), slotCount));
    field = std::move(elements);
}

Json set(Session& session, Words& words) {
    const Field field = fieldNamed(session, words.take<std::string>());
    // The value must be proper JSON, so a text needs its quotes. Malformed input throws here,
    // before anything is written.
    const Json given = Json::parse(words.takeRest());
    std::visit([&](auto* value) { assign(*value, given); }, field.value);
    return Json::object();
}

Json shot(Session& session, Words& words) {
    session.shot(words.takeRest());
    const Gpu& gpu = session.screen().gpu();
    // Read after the shot, so that the figures take in what it drew.
    return {{"drawCalls", gpu.drawCalls()}, {"textureBytes", gpu.textureBytes()}};
}

// Takes a copy, because sorting would otherwise disturb the caller's order. The index is rounded
// down: of 200 samples, p99 is the one at 199 * 99 / 100 = 197. Without samples all three are 0.
Json spreadInMicros(std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    const auto at = [&](std::size_t percent) {
        return seconds.empty() ? 0 : seconds[(seconds.size() - 1) * percent / 100] * 1e6;
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

// Plays the given stretch of game time frame by frame, as fast as it will go, and times update and
// drawing separately.
Json bench(Session& session, Words& words) {
    const long frames = Session::framesIn(words.takeSeconds());
    Gpu& gpu = session.screen().gpu();
    std::vector<double> updates, draws;
    int drawCalls = 0;
    for (long frame = 0; frame < frames; ++frame) {
        // The pilot acts outside both measures, as in the benchmarks.
        if (session.pilot) session.pilot();
        updates.push_back(secondsOf([&] { session.world().runFrame(Session::frameSeconds); }));
        draws.push_back(busySecondsOf([&] { gpu.draw(session.world()); }));
        // Waits for the graphics work of this frame, so that it does not run on into the next
        // frame's measures.
        Offscreen::finish();
        drawCalls = std::max(drawCalls, gpu.drawCalls());
    }
    return {{"frames", frames},
            {"updateMicros", spreadInMicros(updates)},
            {"drawMicros", spreadInMicros(draws)},
            {"drawCalls", drawCalls}};
}

/// The files of each folder or name that the words give, and the files that they name.
std::vector<std::string> filesOf(const Assets& assets, Words& words) {
    std::vector<std::string> files;
    std::istringstream paths(words.takeRest());
    // White space separates the paths, so none can contain any. Each is tried as a folder or name
    // first and as a single file second. One unknown path throws before the callers have changed
    // anything.
    for (std::string path; paths >> path;) {
        std::vector<std::string> found = assets.list(path);
        if (found.empty() && assets.has(path)) found.push_back(path);
        if (found.empty()) throw Error("there are no files " + path);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

/// As if the page's delivery of them were still on its way.
Json hold(Session& session, Words& words) {
    Assets& assets = session.world().assets();
    const std::vector<std::string> files = filesOf(assets, words);
    assets.expect(0, files);
    return {{"files", files.size()}};
}

Json deliver(Session& session, Words& words) {
    Assets& assets = session.world().assets();
    std::size_t arrived = 0;
    for (const std::string& file : filesOf(assets, words)) {
        // Files that are already there are passed over, so a whole folder can be named when only
        // some of it is held. If nothing at all was held, the command fails instead of doing
        // nothing unnoticed.
        if (assets.hasArrived(file)) continue;
        assets.arrive(file);
        ++arrived;
    }
    if (arrived == 0) throw Error("none of those files is held");
    return {{"files", arrived}};
}

Json carryOut(Session& session, Words& words) {
    const auto command = words.take<std::string>();
    if (command == "state") return state(session);
    if (command == "objects") return objects(session);
    if (command == "ui") return ui(session);
    if (command == "get") return get(session, words);
    if (command == "set") return set(session, words);
    if (command == "shot") return shot(session, words);
    if (command == "bench") return bench(session, words);
    if (command == "auto") return switchAutopilot(session, words);
    if (command == "hold") return hold(session, words);
    if (command == "deliver") return deliver(session, words);

    if (command == "touch") {
        const int finger = words.take<int>();
        // The finger is taken in a statement of its own and the coordinates within braces, which
        // evaluate from left to right. The order of function arguments is unspecified, so taking
        // several words in one call could swap them. The same goes for race and tap below.
        session.touch(finger, Vec2{words.take<float>(), words.take<float>()});
        return Json::object();
    }
    if (command == "lift") {
        session.lift(words.take<int>());
        return Json::object();
    }
    if (command == "save") {
        session.store().SaveDades();
        return Json::object();
    }

    // The commands from here on fall through to the state at the end.
    if (command == "wait") {
        session.wait(words.takeSeconds());
    } else if (command == "finish") {
        session.finish(words.takeSeconds());
    } else if (command == "race") {
        const int chapter = words.take<int>();
        session.race(chapter, words.take<int>());
    } else if (command == "open") {
        session.open(words.take<std::string>());
    } else if (command == "tap") {
        const auto action = words.take<std::string>();
        session.tap(action, words.takeArgument());
    } else {
        throw Error("there is no command '" + command + "'");
    }
    return state(session);
}

}  // namespace

std::string answer(Session& session, const std::string& line) {
    Json result;
    try {
        Words words(line);
        result = carryOut(session, words);
    } catch (const std::exception& error) {
        result = {{"error", error.what()}};
    }
    // Without indentation, and with line breaks in texts escaped, the answer stays on one line.
    // Bytes that are not valid UTF-8 are replaced; by default they would throw here, outside the
    // try.
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace trunvale
