#include "driver/Commands.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/Offscreen.h"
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

    template <class T>
    T take() {
        T value{};
        if (!(stream_ >> value)) throw Error("an argument is missing or malformed");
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
        if (std::isdigit(stream_.peek())) return take<int>();
        return take<std::string>();
    }
    std::string takeRest() {
        std::string rest;
        if (!std::getline(stream_ >> std::ws, rest)) throw Error("an argument is missing");
        return rest;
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

Json set(Session& session, Words& words) {
    const Field field = fieldNamed(session, words.take<std::string>());
    const Json given = Json::parse(words.takeRest());
    const auto assign = [&]<class T>(T* value) {
        auto next = given.get<T>();
        // The game counts on its arrays' lengths.
        if constexpr (std::is_class_v<T>) next.resize(std::max(next.size(), slotCount));
        *value = std::move(next);
    };
    std::visit(assign, field.value);
    return Json::object();
}

Json shot(Session& session, Words& words) {
    session.shot(words.takeRest());
    const Gpu& gpu = session.screen().gpu();
    return {{"drawCalls", gpu.drawCalls()}, {"textureBytes", gpu.textureBytes()}};
}

Json spread(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](std::size_t percent) {
        return micros.empty() ? 0 : micros[(micros.size() - 1) * percent / 100];
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

template <class Work>
double microsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Json bench(Session& session, Words& words) {
    const long frames = std::lround(words.takeSeconds() / Session::frameSeconds);
    Gpu& gpu = session.screen().gpu();
    std::vector<double> updates, draws;
    int drawCalls = 0;
    for (long frame = 0; frame < frames; ++frame) {
        if (session.pilot) session.pilot();
        updates.push_back(microsOf([&] { session.world().runFrame(Session::frameSeconds); }));
        draws.push_back(microsOf([&] { gpu.draw(session.world()); }));
        Offscreen::finish();
        drawCalls = std::max(drawCalls, gpu.drawCalls());
    }
    return {
        {"frames", frames}, {"updateMicros", spread(updates)}, {"drawMicros", spread(draws)}, {"drawCalls", drawCalls}};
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

    if (command == "touch") {
        const int finger = words.take<int>();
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
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace trunvale
