/*
 * Turns a parsed animation file into an Animation, checking it on the way so that mistakes are
 * reported at their place in the file. Reader goes through the sections in a fixed order, because
 * later ones refer to earlier ones by name and the names become indices. Clip times are stored as
 * shares of the clip's length, and heights and angles change sign between file and memory. Clips
 * gather tracks and timed cues; layers gather the transitions between clips and the conditions on
 * them.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/files/Assets.h"

namespace trunvale {
namespace {

using Clip = Animation::Clip;
using Kind = Animation::Parameter::Kind;

constexpr float defaultBlend = 0.08F;

constexpr std::pair<std::string_view, Channel> channels[] = {
    {"x", Channel::X},         {"y", Channel::Y},           {"rot", Channel::Rotation},
    {"scale", Channel::Scale}, {"sx", Channel::ScaleX},     {"sy", Channel::ScaleY},
    {"alpha", Channel::Alpha}, {"tint", Channel::Tint},     {"picture", Channel::Picture},
    {"show", Channel::Show},   {"active", Channel::Active},
};

constexpr std::pair<std::string_view, Easing> easings[] = {
    {"io", Easing::InOut},  {"lin", Easing::Linear},    {"in", Easing::In},           {"out", Easing::Out},
    {"back", Easing::Back}, {"bounce", Easing::Bounce}, {"elastic", Easing::Elastic}, {"step", Easing::Step},
};

// Relies on fail never returning, as no value follows it. The same goes for the other look-ups
// here.
template <class T, std::size_t N>
T lookUp(const std::pair<std::string_view, T> (&table)[N], const std::string& name, const Data& where) {
    for (const auto& [known, value] : table) {
        if (known == name) return value;
    }
    where.fail("unknown word '" + name + "'");
}

// The first match counts. Only what has been read so far is in the list, so the order of reading
// decides which names can be found.
template <class T>
int indexOf(const std::vector<T>& list, const std::string& name, const Data& where) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    where.fail("nothing is named '" + name + "'");
}

// A name not found has the index of the list's end, which is just where push_back then puts it.
int intern(std::vector<std::string>& names, const std::string& name) {
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    if (index == std::ssize(names)) names.push_back(name);
    return static_cast<int>(index);
}

/// Apart at each separator, or, for a space, at each run of white space. Without a stream, which a browser's build
/// makes slow: the timed keys of a large animation are thousands of words.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> words;
    if (separator == ' ') {
        constexpr std::string_view space = " \t\n\v\f\r";
        for (std::size_t at = text.find_first_not_of(space); at != std::string_view::npos;
             at = text.find_first_not_of(space, at)) {
            // The last word has no space after it, and the search gives npos; the minimum turns
            // that into the end of the text.
            const std::size_t end = std::min(text.find_first_of(space, at), text.size());
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
        return words;
    }
    // An empty field in the middle is kept, but not one after a final separator: "0::io" gives
    // three fields, the second empty, and "0.5:" gives one.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(separator, at), text.size());
        words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

float numberIn(const std::string& word, const Data& where) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // strtof stops at the first character that does not fit, so "1.5x" is refused. An empty word
    // would stop at its end and pass for 0, hence its own test.
    if (word.empty() || *end != '\0') where.fail("'" + word + "' is not a number");
    return number;
}

Colour colourIn(const std::string& word, const Data& where) {
    if (const auto colour = Colour::parse(word)) return *colour;
    where.fail("'" + word + "' is not a colour");
}

// Good for one reading, since read() moves the result out. The file is held by reference and must
// outlive the reader.
class Reader {
public:
    Reader(Assets& assets, const Data& file) : assets_(assets), file_(file), sheet_(file.text("sheet", "")) {}

    Animation read() {
        file_.allowOnly({"sheet", "realTime", "parts", "triggers", "bools", "ints", "layers", "clips"});
        out_.realTime = file_.boolean("realTime", false);
        // Parts come before clips, whose tracks are checked against them, and parameters and clips
        // come before layers, whose transitions look both up.
        for (const Data& part : file_.items("parts")) readPart(part);
        for (const Data& name : file_.items("triggers")) out_.parameters.push_back({name.text(), Kind::Trigger});
        for (const Data& name : file_.items("bools")) out_.parameters.push_back({name.text(), Kind::Bool});
        for (const Data& name : file_.items("ints")) out_.parameters.push_back({name.text(), Kind::Integer});
        // A transition keeps the clips it may start from as one bit each in a 64-bit number.
        if (file_.items("clips").size() > 64) file_.fail("at most 64 clips fit in a file");
        for (const Data& clip : file_.items("clips")) out_.clips.push_back(readClip(clip));
        for (const Data& layer : file_.items("layers")) readLayer(layer);
        return std::move(out_);
    }

private:
    const Picture& picture(const std::string& name, const Data& where) {
        try {
            // With the sheet "hero", "walk" means "hero/walk"; a name that has a slash is taken as
            // it stands. An error is raised again through `where`, so that it tells which entry
            // asked for the picture.
            return assets_.picture(name.find('/') == std::string::npos ? sheet_ + "/" + name : name);
        } catch (const Error& error) {
            where.fail(error.what());
        }
    }

    void readPart(const Data& data) {
        data.allowOnly({"name", "parent", "at", "rot", "scale", "alpha", "tint", "picture", "order", "hidden", "active",
                        "flips", "trails", "sway"});
        Animation::Part part{.name = data["name"].text()};
        // intern gives the next free index only for a new name. This also keeps each part at the
        // same index in targets as in parts, before the clips add other names.
        if (intern(out_.targets, part.name) != std::ssize(out_.parts)) data.fail("two parts have this name");
        if (const Data* parent = data.find("parent"); parent && parent->text() != "self") {
            // The part itself is not in the list yet, so a parent has to be listed above its
            // children, which also rules out circles.
            part.parent = indexOf(out_.parts, parent->text(), data);
        }
        // The file's y and angles run opposite to those in memory: `at` [10, 20] becomes (10,
        // -20), and `rot` 30 becomes -30. `sway` is turned in the same way.
        if (const Data* at = data.find("at")) part.position = {at->at(0).number(), -at->at(1).number()};
        part.rotation = -data.number("rot", 0);
        if (const Data* scale = data.find("scale")) {
            part.scale = scale->isList() ? Vec2{scale->at(0).number(), scale->at(1).number()} : Vec2{scale->number()};
        }
        part.alpha = data.number("alpha", 1);
        part.tint = colourIn(data.text("tint", "white"), data);
        if (const Data* name = data.find("picture")) part.picture = &picture(name->text(), data);
        part.order = data.integer("order", 0);
        part.hidden = data.boolean("hidden", false);
        part.active = data.boolean("active", true);
        part.flips = data.boolean("flips", true);
        part.trails = data.boolean("trails", false);
        part.sway = -data.number("sway", 0);
        out_.parts.push_back(std::move(part));
    }

    Clip readClip(const Data& data) {
        Clip clip{.name = data.key(), .length = data["length"].number(), .loops = data.boolean("loop", false)};
        // Key and event times are divided by the length, so it must be above 0.
        if (clip.length <= 0) data.fail("a clip needs a length");
        readTracks(data, clip.tracks, 0);
        for (const Track& track : clip.tracks) {
            // Switching a part on or off is also put among the cues, one for each key, with
            // whether the value is not 0 as the argument.
            if (track.channel != Channel::Active) continue;
            for (const Track::Key& key : track.keys) {
                clip.cues.push_back({.at = key.at, .target = track.target, .argument = key.value.x != 0});
            }
        }
        for (const Data& event : data.items("events")) {
            // An event at 0.5 in a clip of length 2 is kept as 0.25.
            const float at = event.at(0).number() / clip.length;
            if (at < 0 || at > 1) event.fail("this event lies outside its clip");
            clip.cues.push_back({.at = at,
                                 .event = intern(out_.events, event.at(1).text()),
                                 .argument = event.items().size() > 2 ? event.at(2).integer() : 0});
        }
        // Stable, so cues of the same moment keep their order: switches of parts before events,
        // and events as the file lists them.
        std::stable_sort(clip.cues.begin(), clip.cues.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        return clip;
    }

    void readTracks(const Data& clip, std::vector<Track>& tracks, int depth) {
        // The other clip's tracks are read first, so that this clip's own can replace them. They
        // are scaled by the other clip's length and take its looping: a key at 1 of 2 lies at the
        // half, and comes at 2 in a clip of length 4.
        if (const Data* like = clip.find("like")) {
            // The depth is the only guard against endless recursion. It also refuses an honest
            // chain of more than nine links.
            if (depth > 8) like->fail("these clips are like each other in a circle");
            readTracks(file_["clips"][like->text()], tracks, depth + 1);
        }
        for (const Data& target : clip.items()) {
            const std::string& name = target.key();
            // These words belong to the clip itself, so a part with one of these names cannot be
            // animated.
            if (name == "length" || name == "loop" || name == "like" || name == "events") continue;
            // Called only for its failure on an unknown name. A file that lists no parts may name
            // any target.
            if (!out_.parts.empty() && name != "self") indexOf(out_.parts, name, target);
            for (const Data& keys : target.items()) {
                Track track = readTrack(keys, clip);
                track.target = intern(out_.targets, name);
                // Keeps at most one track for a target and channel. The later one wins, which is
                // how a clip overrides what it took through "like".
                std::erase_if(tracks,
                              [&](const Track& t) { return t.target == track.target && t.channel == track.channel; });
                tracks.push_back(std::move(track));
            }
        }
    }

    // There are three forms: a list of evenly spaced values, a text of time:value words, and a
    // single value that makes one key. Only the timed form needs the clip's length.
    Track readTrack(const Data& data, const Data& clip) {
        Track track;
        track.channel = lookUp(channels, data.key(), data);
        track.loops = clip.boolean("loop", false);
        if (data.isList()) {
            readEvenKeys(data, track);
        } else if (data.isText() && data.text().find(':') != std::string::npos) {
            readTimedKeys(data, clip["length"].number(), track);
        } else {
            track.keys.push_back(key(track.channel, data));
        }
        if (track.keys.empty()) data.fail("a track needs keys");
        return track;
    }

    void readEvenKeys(const Data& data, Track& track) {
        // Depends on the order of the Channel enum: Picture and the channels after it hold each
        // value until the next.
        const bool stepped = track.channel >= Channel::Picture;
        for (const Data& value : data.items()) track.keys.push_back(key(track.channel, value));
        // Ends a looping track on its first value, so that it closes without a jump: [0, 10]
        // becomes 0, 10, 0 at 0, 0.5 and 1.
        if (track.loops && !stepped && !track.keys.empty()) track.keys.push_back(track.keys.front());
        // Blended keys reach from 0 to 1, so there is one span fewer than keys. Stepped ones each
        // need a span to be seen in: four pictures start at 0, 0.25, 0.5 and 0.75. A single
        // blended key would give 0 spans, which the maximum raises to 1 to avoid dividing by zero.
        const auto spans = static_cast<float>(std::max<std::size_t>(1, track.keys.size() - (stepped ? 0 : 1)));
        for (std::size_t i = 0; i < track.keys.size(); ++i) {
            track.keys[i].at = static_cast<float>(i) / spans;
            track.keys[i].easing = Easing::Spline;
        }
    }

    // With a length of 2, "0:0 0.5:10:out 1:0" gives keys at 0, 0.25 and 0.5, the second with its
    // own easing. Two keys may share a time, but none may go back.
    void readTimedKeys(const Data& data, float length, Track& track) {
        for (const std::string& word : split(data.text(), ' ')) {
            const auto fields = split(word, ':');
            if (fields.size() < 2 || fields.size() > 3) data.fail("'" + word + "' is not time:value[:easing]");
            Track::Key next = key(track.channel, fields[1], data);
            next.at = numberIn(fields[0], data) / length;
            if (fields.size() == 3) next.easing = lookUp(easings, fields[2], data);
            if (!track.keys.empty() && next.at < track.keys.back().at) data.fail("'" + word + "' is out of order");
            track.keys.push_back(next);
        }
    }

    Track::Key key(Channel channel, const Data& value) {
        return value.isNumber() ? key(channel, value.number()) : key(channel, value.text(), value);
    }

    Track::Key key(Channel channel, const std::string& word, const Data& where) {
        if (channel == Channel::Picture) return {.picture = &picture(word, where)};
        if (channel != Channel::Tint) return key(channel, numberIn(word, where));
        const Colour colour = colourIn(word, where);
        return {.value = {colour.r, colour.g, colour.b, colour.a}};
    }

    static Track::Key key(Channel channel, float number) {
        // The sign changes for the same channels as in readPart. The number fills all four
        // components, so a reader of value.x finds it there.
        return {.value = glm::vec4{channel == Channel::Y || channel == Channel::Rotation ? -number : number}};
    }

    void readLayer(const Data& data) {
        data.allowOnly({"start", "transitions"});
        Animation::Layer layer{.start = indexOf(out_.clips, data["start"].text(), data)};
        for (const Data& transition : data.items("transitions"))
            layer.transitions.push_back(readTransition(transition));
        out_.layers.push_back(std::move(layer));
    }

    Animation::Transition readTransition(const Data& data) {
        data.allowOnly({"from", "to", "when", "end", "blend"});
        Animation::Transition transition{.to = indexOf(out_.clips, data["to"].text(), data),
                                         .conditions = readConditions(data)};
        // Without conditions, a transition waits for the clip's end unless the file says
        // otherwise; it would have nothing else to wait for.
        transition.waitsForEnd = data.boolean("end", transition.conditions.empty());
        transition.blend = data.number("blend", defaultBlend);

        const auto bit = [&](const Data& clip) { return std::uint64_t{1} << indexOf(out_.clips, clip.text(), data); };
        const Data& from = data["from"];
        if (from.isList()) {
            for (const Data& clip : from.items()) transition.from |= bit(clip);
        } else if (from.text() != "*") {
            transition.from = bit(from);
        } else {
            // "*" leaves out the destination, so that a condition which stays true does not enter
            // the same clip over and over. If a trigger is among the conditions, the destination
            // is let in too, and the trigger can restart it.
            const bool restarts =
                std::any_of(transition.conditions.begin(), transition.conditions.end(),
                            [&](const auto& c) { return out_.parameters[c.parameter].kind == Kind::Trigger; });
            // For a destination with index 1, the mask ~2 has each bit set but the second.
            transition.from = restarts ? ~std::uint64_t{0} : ~bit(data["to"]);
        }
        return transition;
    }

    // Reads names joined by "&&", each with an optional "!" before it or a comparison after it.
    // "!busy && state == 2" splits into five words: the first turn takes "!busy" as busy not equal
    // to 1, and the second starts at "state" and moves on to the 2.
    std::vector<Animation::Condition> readConditions(const Data& data) const {
        std::vector<Animation::Condition> conditions;
        const auto words = split(data.text("when", ""), ' ');
        for (std::size_t i = 0; i < words.size(); i += 2) {
            const bool negated = words[i].starts_with('!');
            // The bool counts as 0 or 1 here, so just the "!" is cut off. A bare name is compared
            // with 1, the value of a flag that is set.
            Animation::Condition condition{indexOf(out_.parameters, words[i].substr(negated), data), 1, !negated};
            if (i + 2 < words.size() && (words[i + 1] == "==" || words[i + 1] == "!=")) {
                condition.equal = words[i + 1] == "==";
                i += 2;
                condition.value = static_cast<int>(numberIn(words[i], data));
            }
            if (i + 1 < words.size() && words[i + 1] != "&&") data.fail("expected &&, == or != in the condition");
            conditions.push_back(condition);
        }
        return conditions;
    }

    Assets& assets_;
    const Data& file_;
    std::string sheet_;
    Animation out_;
};

}  // namespace

Animation Animation::load(Assets& assets, const std::string& name) {
    return read(assets, name, assets.parse("animation/" + name + ".toml"));
}

// Takes a file that is already parsed. The name is set afterwards, as the reader does not know it.
Animation Animation::read(Assets& assets, const std::string& name, const Data& file) {
    Animation animation = Reader(assets, file).read();
    animation.name = name;
    return animation;
}

}  // namespace trunvale
