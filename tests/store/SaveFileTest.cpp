/*
 * Checks how progress goes to disk and comes back: what a save holds, how foreign, short or
 * damaged files load, what the player is told, and how processes share the folder. Most tests put
 * bytes at the save's path, launch a store on them, change and save it, then compare the file, its
 * neighbours, the errors and the notice. A launch replaces the store before it, so unsaved changes
 * are lost. Where a test must give up rights, be killed or hold the folder, it forks, and the
 * parent judges by what the child reports.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Label.h"
#include "store/Notice.h"
#include "store/Nrbf.h"
#include "store/SaveSystem.h"
#include "store/Texts.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Gives every field a value that no other has.
struct Scrambler {
    // Counts on across the fields, so one Scrambler must serve a whole store.
    int next = 0;

    // A bool has just two values, so flipping sets it apart from its default, not from other
    // fields.
    void operator()(bool* value) { *value = !*value; }
    void operator()(std::uint64_t* value) { *value = 0xFEDCBA9876543210; }
    // Writes the counter in binary, lowest bit first, and keeps the length: a count of 5 gives
    // true, false, true and then false to the end.
    void operator()(std::vector<bool>* array) {
        ++next;
        for (std::size_t i = 0; i < array->size(); ++i) (*array)[i] = (next >> i & 1) != 0;
    }
    // The length varies as well, by up to two entries beyond slotCount, so a reader that assumed a
    // fixed length would be caught. A count of 4 gives slotCount + 1 entries of 4.
    void operator()(std::vector<int>* array) {
        ++next;
        array->assign(slotCount + next % 3, next);
    }
    // Takes the field types that have no overload above, since a plain function wins over a
    // template that fits equally well.
    template <class T>
    void operator()(T* value) {
        *value = static_cast<T>(++next);
    }
};

// Starts a fresh count on each call, so two calls give equal stores and a test may call it again
// instead of keeping a copy.
StoreFields scrambled() {
    StoreFields store;
    Scrambler scrambler;
    for (const Field& field : fieldsOf(store)) std::visit(scrambler, field.value);
    return store;
}

struct SaveFile : testing::Test, Stage {
    std::string path = SaveSystem::pathIn(folder.path());

    /// Starts the app anew on the same folder.
    DadesGuardadesManager& launch() {
        // The old store has to go first, because a second one in the same world is removed before
        // it loads. A reference from an earlier launch is therefore of no use after this one.
        if (auto* old = world.tryFind<DadesGuardadesManager>()) old->object().remove();
        // From here on, errors holds what this launch and the steps after it report; logged is not
        // cleared.
        errors.clear();
        make([](Object& o) { giveDesignedValues(o.add<DadesGuardadesManager>()); });
        frames(1);
        return world.find<DadesGuardadesManager>();
    }
    // replaceFile gives back something that is true on failure, hence EXPECT_FALSE for a write
    // that worked.
    DadesGuardadesManager& launchOn(const std::string& bytes) {
        EXPECT_FALSE(replaceFile(path, bytes));
        return launch();
    }
    /// What the notice shows after a moment, which it then stops showing.
    std::string notice() {
        // Half a second lets the notice appear, and the wait below outlasts it, so the next call
        // sees the next notice in the queue, or an empty string when there is none.
        wait(0.5F);
        std::string shown;
        for (const ShownLabel& label : shownLabels(world)) {
            if (label.label->object().name() == "noticeText") shown = label.label->plainText();
        }
        wait(Notice::shownSeconds);
        return shown;
    }
    /// In the player's language.
    std::string text(std::string_view key) { return world.find<DadesGuardadesManager>().text(key); }
    std::vector<std::string> filesBeside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted to be compared as
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The hyphen matters: a file that ends in plain ".new" is not counted as temporary.
    std::vector<std::string> temporaries() {
        std::vector<std::string> names = filesBeside();
        std::erase_if(names, [](const std::string& name) { return name.find(".new-") == std::string::npos; });
        return names;
    }
};

TEST_F(SaveFile, TheFirstLaunchIsANewGameAndWritesNothing) {
    const auto& store = launch();
    EXPECT_THAT(errors, ElementsAre());
    EXPECT_THAT(logged, testing::Contains("Save file not found in" + path));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(store.skinsActivades[Character::thief][0] && store.stagesDesbloquejats_boolArray[1]);
}

TEST_F(SaveFile, ExactlyTheSavedFieldsSurviveARestart) {
    StoreFields before = scrambled();
    static_cast<StoreFields&>(launch()) = before;
    world.find<DadesGuardadesManager>().SaveDades();
    // Both lists hold pointers, the first into before and the second into the new store, which the
    // world keeps alive. They come from the same function, so equal indices mean the same field.
    const std::vector<Field> was = fieldsOf(before), is = fieldsOf(launch());
    ASSERT_EQ(was.size(), 230U);
    int survivors = 0;
    for (std::size_t i = 0; i < was.size(); ++i) {
        // std::get asks for the pointer type that the first list holds, and would throw if the
        // second held another type at that index.
        const bool same =
            std::visit([&](auto* value) { return *value == *std::get<decltype(value)>(is[i].value); }, was[i].value);
        // Works both ways: a saved field must come back, and an unsaved one must not. The second
        // half needs the scrambled value to differ from what a new store starts with.
        EXPECT_EQ(same, was[i].saved) << was[i].name;
        survivors += same;
    }
    // So 22 of the 230 fields are not saved. A new field changes the count above, and this one too
    // if it is saved.
    EXPECT_EQ(survivors, 208);
}

/// The file as another serialiser might write it: all arrays of a type are one, and their records come last, reversed.
std::string foreignFile() {
    const std::string ours = nrbf::write(StoreFields{});
    // Keeps our own header up to where the values begin. The last member name is 24 letters long;
    // after it come a type byte and one byte of detail for each of the 208 saved fields, then a
    // library number of four bytes.
    std::string bytes = ours.substr(0, ours.find("presentacionsRivalsFetes") + 24 + 208 + 208 + 4);
    // Appends the raw bytes of its arguments, so their types decide the layout: char{9} takes one
    // byte and 900 takes four, in the machine's byte order, which must be little-endian to match
    // the format.
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    StoreFields store;
    for (const Field& field : fieldsOf(store)) {
        if (!field.saved) continue;
        // A null in place of the array, for these two fields only.
        if (field.name == "millorTempsCapitol20" || field.name == "skinsActivades_kid_boolArray") {
            put(char{10});
        } else if (std::holds_alternative<std::vector<bool>*>(field.value)) {
            // Refers to array number 900, whose record has not been written yet, so the reader has
            // to fill the field in later. The int arrays do the same with 77.
            put(char{9}, 900);
        } else if (std::holds_alternative<std::vector<int>*>(field.value)) {
            put(char{9}, 77);
        } else {
            // Fills the value with 0x7F bytes, so a four-byte int becomes 2139062143, close to the
            // largest there is.
            std::visit([&](auto* v) { bytes.append(sizeof *v, '\x7F'); }, field.value);
        }
    }
    // The two shared arrays, each with its number, its length of 2, its element type and its
    // values: 77 is {0, 5} and 900 is {false, true}. The closing 11 ends the message.
    put(char{15}, 77, 2, char{8}, 0, 5, char{15}, 900, 2, char{1}, false, true, char{11});
    return bytes;
}

TEST_F(SaveFile, AnotherWritersFileLoadsAndItsShortArraysAndWildNumbersAreMadeSafe) {
    auto& store = launchOn(foreignFile());
    EXPECT_THAT(errors, ElementsAre());
    // From the shared {false, true}, where entry 1 is true.
    EXPECT_TRUE(store.skinsDesbloquejades[Character::mum][1]);
    std::vector<bool> firstSkinOnly(slotCount);
    firstSkinOnly[0] = true;
    EXPECT_EQ(store.skinsActivades[Character::kid], firstSkinOnly) << "a null array is taken from a new game";
    EXPECT_EQ(store.millorPosicioCapitol[3][1], 5);
    // The file gave two entries; the rest were added on loading.
    EXPECT_EQ(store.millorPosicioCapitol[3].size(), slotCount);
    // The file has 5 here as well, but the null at millorTempsCapitol20 keeps the whole family
    // from being taken over.
    EXPECT_EQ(store.millorTempsCapitol[3][1], 0) << "a family without its twentieth chapter is left alone";
    EXPECT_EQ(store.monedesQueTens[Character::evil], 0x7F7F7F7F);
    // 2139062143 and 1073741823 make 3212885966, past the largest int of 2147483647, so the sum
    // has to stop there instead of wrapping.
    store.addCoins(Character::evil, INT_MAX / 2);
    EXPECT_EQ(store.monedesQueTens[Character::evil], INT_MAX);
}

TEST_F(SaveFile, BeginsAsTheFormatSays) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. Lengths stand before
    // their text: 0x3F is the 63 letters of the library name, 0x0D the 13 of SerializeData and
    // 0x15 the 21 of the first member. 0xD0 is the 208 saved fields.
    EXPECT_THAT(nrbf::write(StoreFields{}),
                testing::StartsWith("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\x0C\2\0\0\0\x3F"s +
                                    "Trunvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" +
                                    "\5\1\0\0\0\x0DSerializeData\xD0\0\0\0\x15intentsDePassarAnunci"s));
}

TEST_F(SaveFile, WithoutTheOldLadysSkinsItIsKeptAsideThenResetAndRewritten) {
    StoreFields old = scrambled();
    // An empty array here costs the whole file, while the same in office's skins, in the next
    // test, is merely filled in.
    old.skinsDesbloquejades[Character::evil].clear();
    EXPECT_EQ(launchOn(nrbf::write(old)).capitolsDesbloquejats, 0);
    // Nothing has called SaveDades, so the launch itself must have written the new file.
    EXPECT_EQ(nrbf::read(*readFile(path))->skinsDesbloquejades[Character::evil].size(), slotCount);
    EXPECT_EQ(readFile(path + ".unreadable"), nrbf::write(old)) << "its coins and records are not lost";
}

TEST_F(SaveFile, WhatAFileLacksOfTheSkinsAndStagesIsANewGamesAndWhatItSaysIsKept) {
    StoreFields old = scrambled();
    old.skinsDesbloquejades[Character::office].clear();
    old.skinsActivades[Character::office].clear();
    // Skin 1 is owned but nothing is worn, so loading is to switch on 1 and not 0, which this file
    // does not own.
    old.skinsDesbloquejades[Character::teen] = {false, true};
    old.skinsActivades[Character::teen] = {false, false, false};
    // Full length but nothing owned: a figure needs one skin, so it gets skin 0, as in a new game.
    old.skinsDesbloquejades[Character::kid].assign(slotCount, false);
    old.skinsActivades[Character::kid].assign(slotCount, false);
    // Entry 0 comes from the file and entry 1, which the file lacks, from a new game, hence {0, 1}
    // below.
    old.stagesDesbloquejats_boolArray = {true};
    const auto& store = launchOn(nrbf::write(old));

    const auto only = [](std::initializer_list<std::size_t> set) {
        std::vector<bool> array(slotCount);
        for (const std::size_t i : set) array[i] = true;
        return array;
    };
    EXPECT_EQ(store.skinsDesbloquejades[Character::office], only({0}));
    EXPECT_EQ(store.skinsActivades[Character::office], only({0}));
    EXPECT_EQ(store.skinsDesbloquejades[Character::teen], only({1})) << "a skin the file does not own stays unowned";
    EXPECT_EQ(store.skinsActivades[Character::teen], only({1})) << "one that is owned is switched on";
    EXPECT_EQ(store.skinsDesbloquejades[Character::kid], only({0}));
    EXPECT_EQ(store.skinsActivades[Character::kid], only({0}));
    EXPECT_EQ(store.stagesDesbloquejats_boolArray, only({0, 1}));
    EXPECT_EQ(store.skinsActivades[Character::mum], old.skinsActivades[Character::mum]);
}

TEST_F(SaveFile, AResetClearsProgressButKeepsTheLanguageAndTheDeclines) {
    auto& store = launchOn(nrbf::write(scrambled()));
    StoreFields expected;
    giveDesignedValues(expected);
    // Copied before the reset, since store is a reference and changes with it.
    expected.idiomaGeneral = store.idiomaGeneral;
    expected.intentsDePassarAnunci = store.intentsDePassarAnunci;
    store.ResetejarValors();
    EXPECT_EQ(store.idiomaGeneral, expected.idiomaGeneral);
    EXPECT_EQ(store.intentsDePassarAnunci, expected.intentsDePassarAnunci);
    EXPECT_EQ(store.skinsActivades.values, expected.skinsActivades.values);
    EXPECT_EQ(store.monedesQueTens.values, expected.monedesQueTens.values);
    EXPECT_THAT(store.millorTempsCapitol[47], testing::Each(0));
    EXPECT_EQ(store.ticksMomentApretarAnunci + store.capitolsDesbloquejats + store.presentacionsRivalsFetes, 0U);
}

TEST_F(SaveFile, UnreadableFilesAreAllKeptFromTheNextSave) {
    // The second round finds ".unreadable" taken by the first, so its file has to go to the next
    // name instead of replacing it.
    for (const std::string spare : {".unreadable", ".unreadable2"}) {
        launchOn("not a save" + spare).SaveDades();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_EQ(readFile(path + spare), "not a save" + spare);
    }
}

TEST_F(SaveFile, NoTruncationIsTakenForASave) {
    const std::string whole = nrbf::write(scrambled());
    // Stops one byte short of the whole, so even a file that lacks just its last byte must be
    // refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // A copy, so that the sanitizer sees a read beyond its end.
        const std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(nrbf::read({cut.data(), cut.size()})) << length;
    }
}

/// The ways a save can fail, each of which is undone afterwards.
struct Failure {
    std::string name;
    // end must undo begin completely, for the test runs the pair twice and then goes on to the
    // next failure.
    std::function<void(const std::string&folder, bool&hostKeeps)> begin, end;
};

const std::vector<Failure> failures{
    {"a full disk",
     [](const std::string&, bool&) {
         // Ignored, the signal lets a write beyond the limit fail with an error, as on a full
         // disk, instead of killing the test.
         std::signal(SIGXFSZ, SIG_IGN);
         // Only the soft limit drops to 100 bytes. The hard one stays open, as a process without
         // privileges could not raise it again.
         const rlimit limit{100, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
     },
     [](const std::string&, bool&) {
         // The limit is lifted before the signal gets its default action back, so no write in
         // between can be fatal.
         const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
    {"a folder that is gone", [](const std::string& folder, bool&) { fs::rename(folder, folder + ".gone"); },
     [](const std::string& folder, bool&) { fs::rename(folder + ".gone", folder); }},
    {"a host that cannot keep it", [](const std::string&, bool& hostKeeps) { hostKeeps = false; },
     [](const std::string&, bool& hostKeeps) { hostKeeps = true; }},
};

TEST_F(SaveFile, ASaveThatFailsLeavesTheOldProgressAndIsToldOnceUntilOneWorks) {
    auto& store = launchOn(nrbf::write(scrambled()));
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const auto old = readFile(path);
        const auto save = [&] {
            // Makes each save differ from the one before, so a file that was wrongly replaced
            // would not equal the old one.
            ++store.capitolsDesbloquejats;
            store.SaveDades();
            return notice();
        };
        failure.begin(folder.path(), hostKeeps);
        EXPECT_EQ(save(), text("saves.notSaved"));
        // Takes the errors out and leaves the list empty for the steps that follow.
        EXPECT_THAT(std::exchange(errors, {}), testing::Contains(HasSubstr("save")));
        EXPECT_EQ(save(), "") << "said once, while it keeps failing";
        failure.end(folder.path(), hostKeeps);
        // A host that cannot keep the save does not stop the file from being written, so that file
        // is not compared.
        if (failure.name != "a host that cannot keep it") {
            EXPECT_EQ(readFile(path), old);
        }
        // Only now does the folder surely have its name back; listing it while it is renamed would
        // throw.
        EXPECT_THAT(temporaries(), ElementsAre());

        EXPECT_EQ(save(), "");
        EXPECT_EQ(nrbf::read(*readFile(path))->capitolsDesbloquejats, store.capitolsDesbloquejats);
        // The save that worked has reset the silence, so the same failure must be announced again.
        failure.begin(folder.path(), hostKeeps);
        EXPECT_EQ(save(), text("saves.notSaved")) << "said again after one worked";
        failure.end(folder.path(), hostKeeps);
        EXPECT_EQ(save(), "");
        errors.clear();
    }
}

TEST_F(SaveFile, EveryNoticeFitsItsBoardInEveryLanguage) {
    Notice& notice = launch().object().child("Notice").get<Notice>();
    for (const auto& [key, translations] : world.assets().get<TextFile>("saves").texts) {
        for (const auto& text : translations) {
            // A translation may be absent; it is then shown as an empty text.
            notice.show(text.value_or(""));
            wait(0.5F);
            const auto shown = shownLabels(world);
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_FALSE(shown[0].label->overflows(shown[0].size)) << *text;
        }
    }
}

TEST_F(SaveFile, WhatAHostTellsAtOnceIsSaidInTurnAndOnce) {
    auto& store = launch();
    // Raised with no frame in between, so they have to queue. The repeated warning adds nothing,
    // which leaves two notices and then silence.
    store.warnProgressUnreadable();
    store.warnNotSaved();
    store.warnNotSaved();
    EXPECT_EQ(notice(), text("saves.startedAgain"));
    EXPECT_EQ(notice(), text("saves.notSaved"));
    EXPECT_EQ(notice(), "");
}

TEST_F(SaveFile, AHostThatKeepsNothingIsToldSoOnceAndNotOfEachSave) {
    // Set before the launch, so this store has never had a host that keeps its saves.
    hostKeeps = false;
    auto& store = launch();
    store.warnProgressNotKept();
    EXPECT_EQ(notice(), text("saves.notKept"));
    store.warnProgressNotKept();
    store.SaveDades();
    EXPECT_EQ(notice(), "");
}

TEST_F(SaveFile, AFileThatCannotBeOpenedIsLeftAsItIsAndNeverWrittenOver) {
    const std::vector<std::pair<std::string, std::function<void()>>> unopenable{
        {"a folder", [&] { fs::create_directory(path); }},
        {"a loop of links", [&] { fs::create_symlink(fs::path(path).filename(), path); }},
        // Reading either would never end, or never begin.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [&] { fs::create_symlink("/dev/zero", path); }},
    };
    for (const auto& [name, make] : unopenable) {
        SCOPED_TRACE(name);
        // Removes the link, pipe or empty folder of the round before; of a link it removes the
        // link and not its target.
        fs::remove(path);
        make();
        auto& store = launch();
        EXPECT_EQ(notice(), text("saves.cannotOpen"));
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("cannot be opened")));
        store.SaveDades();
        EXPECT_EQ(notice(), "") << "the player knows already";
        // No copy set aside, no previous save and no temporary file either: the save was not even
        // begun.
        EXPECT_THAT(filesBeside(), ElementsAre("myDadesGuardadesManager.dat"));
        // is_symlink comes first because it looks at the link itself. The other two follow it and
        // would throw on the loop.
        EXPECT_TRUE(fs::is_symlink(path) || fs::is_directory(path) || fs::is_fifo(path));
    }
}

TEST_F(SaveFile, AFileThePlayerMayNotReadIsLeftAsItIsInAFolderTheyMayWrite) {
    EXPECT_FALSE(replaceFile(path, nrbf::write(scrambled())));
    const auto before = readFile(path);
    fs::permissions(path, fs::perms::none);
    fs::permissions(folder.path(), fs::perms::all);
    // A child does the launch, because giving up root cannot be undone and would spoil the tests
    // that follow.
    const pid_t child = fork();
    if (child == 0) {
        // Root may read anything, so it plays as nobody.
        constexpr uid_t nobody = 65534;
        // The group goes first, since after setuid the process may no longer change it. Exit code
        // 2 tells this failure from a missing notice, which is 1.
        if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        launch();
        const bool told = notice() == text("saves.cannotOpen");
        world.find<DadesGuardadesManager>().SaveDades();
        // _exit skips the destructors, so the child does not clean up the folder that the parent
        // still checks.
        _exit(told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(path), before);
    EXPECT_THAT(filesBeside(), ElementsAre("myDadesGuardadesManager.dat"));
}

TEST_F(SaveFile, ADamagedSaveGivesBackTheLastWholeOneAndKeepsTheDamagedAside) {
    StoreFields first = scrambled(), second = first;
    ++second.capitolsDesbloquejats;
    // The first save is on disk when the second is written, so it moves to the previous path.
    static_cast<StoreFields&>(launchOn(nrbf::write(first))) = second;
    world.find<DadesGuardadesManager>().SaveDades();
    EXPECT_EQ(readFile(SaveSystem::previousPathIn(folder.path())), nrbf::write(first));
    const std::string whole = *readFile(path);

    std::string flipped = whole;
    // Turns the S into an R: the length and all other bytes stay the same, so only a check of the
    // name can notice.
    flipped[flipped.find("SerializeData")] ^= 1;
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), flipped, std::string()}) {
        EXPECT_FALSE(replaceFile(path, damaged));
        EXPECT_EQ(launch().capitolsDesbloquejats, first.capitolsDesbloquejats);
        EXPECT_EQ(notice(), text("saves.loadedPrevious"));
        EXPECT_EQ(readFile(path + ".unreadable"), damaged);
        // Frees the name, so that the next damaged file is kept under the same one.
        fs::remove(path + ".unreadable");
    }
}

TEST_F(SaveFile, TheLastWholeSaveTakesThePlaceOfAMissingOrDamagedOneForGood) {
    StoreFields first = scrambled();
    const std::string previous = SaveSystem::previousPathIn(folder.path());
    const std::vector<std::pair<std::string, std::function<void()>>> losses{
        {"damaged", [&] { EXPECT_FALSE(replaceFile(path, "not a save")); }},
        {"missing", [&] { fs::remove(path); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        fs::remove(path + ".unreadable");
        // Saving 40 moves first to the previous path, and that is what the launch after the loss
        // must bring back.
        static_cast<StoreFields&>(launchOn(nrbf::write(first))).capitolsDesbloquejats = 40;
        world.find<DadesGuardadesManager>().SaveDades();
        lose();
        EXPECT_EQ(launch().capitolsDesbloquejats, first.capitolsDesbloquejats);
        EXPECT_EQ(notice(), text("saves.loadedPrevious"));
        // The game is killed before it saves, and started again.
        EXPECT_EQ(launch().capitolsDesbloquejats, first.capitolsDesbloquejats);
        EXPECT_EQ(notice(), "") << "told once";
        auto& store = world.find<DadesGuardadesManager>();
        for (const int chapters : {41, 42}) {
            store.capitolsDesbloquejats = chapters;
            store.SaveDades();
        }
        // Saving 42 moved 41 to the previous path, so the exchange of files goes on normally after
        // a recovery.
        EXPECT_EQ(nrbf::read(*readFile(previous))->capitolsDesbloquejats, 41);
    }
}

TEST_F(SaveFile, ALastWholeSaveThatIsNotWholeEitherIsKeptAsideToo) {
    const std::string previous = SaveSystem::previousPathIn(folder.path());
    const std::vector<std::pair<std::string, std::function<void()>>> saves{
        {"damaged", [&] { EXPECT_FALSE(replaceFile(path, "nor this")); }},
        {"missing", [] {}},
    };
    for (const auto& [name, lose] : saves) {
        SCOPED_TRACE(name);
        // The list of names is complete before the first removal, so the folder is not changed
        // while it is being read.
        for (const std::string& file : filesBeside()) fs::remove(folder.path() + "/" + file);
        EXPECT_FALSE(replaceFile(previous, "not a save"));
        lose();
        // With nothing whole to fall back on, it is a new game as before, and the player hears of it.
        auto& store = launch();
        EXPECT_EQ(store.capitolsDesbloquejats, 0);
        EXPECT_EQ(notice(), text("saves.startedAgain"));
        store.SaveDades();
        // The second save moves the first to the previous path, so the bytes found there must have
        // been set aside by then.
        store.SaveDades();
        EXPECT_EQ(readFile(previous + ".unreadable"), "not a save");
        // In the missing case there was no main file to set aside, and readFile gives nothing.
        EXPECT_EQ(readFile(path + ".unreadable"),
                  name == "damaged" ? std::optional<std::string>("nor this") : std::nullopt);
    }
    // One that cannot even be opened is left where it is.
    for (const std::string& file : filesBeside()) fs::remove(folder.path() + "/" + file);
    ASSERT_EQ(mkfifo(previous.c_str(), 0600), 0);
    EXPECT_EQ(launch().capitolsDesbloquejats, 0);
    EXPECT_EQ(notice(), text("saves.startedAgain"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be opened")));
    EXPECT_TRUE(fs::is_fifo(previous));
}

TEST_F(SaveFile, ASaveDamagedWhileTheGameRunsIsNotKeptAsTheLastWholeOne) {
    auto& store = launchOn(nrbf::write(scrambled()));
    store.SaveDades();
    const std::string whole = *readFile(path);
    std::string flipped = whole;
    flipped[flipped.find("SerializeData")] ^= 1;
    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() / 2)}) {
        // Damaged behind the back of the running store, so a save cannot rely on the file being as
        // it left it; it has to look before it moves the file to the previous path.
        EXPECT_FALSE(replaceFile(path, damaged));
        ++store.capitolsDesbloquejats;
        store.SaveDades();
        EXPECT_NE(readFile(SaveSystem::previousPathIn(folder.path())), damaged);
    }
}

TEST_F(SaveFile, AFileFarTooLongIsNotReadButKeptAside) {
    std::ofstream(path).close();
    // Extending leaves a hole, so on common file systems the 3 GiB take hardly any disk. The wide
    // type is needed, as 3 << 30 does not fit an int.
    fs::resize_file(path, std::uintmax_t{3} << 30);
    std::error_code error;
    EXPECT_FALSE(readFile(path, SaveSystem::largestSave, &error));
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(launch().capitolsDesbloquejats, 0);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("too long")));
    EXPECT_EQ(fs::file_size(path + ".unreadable"), std::uintmax_t{3} << 30);
}

/// A process that takes the folder and keeps it until it is killed.
struct Holder {
    pid_t process = 0;

    // Returns only once the child has reported through the pipe, so a test can count on the folder
    // being held from the next line on.
    explicit Holder(
        const std::string& folder, const std::function<void()>& become = [] {}) {
        int held[2];
        EXPECT_EQ(pipe(held), 0);
        process = fork();
        if (process == 0) {
            become();
            // It says when it has the lock, for a question asked while it takes it would keep it from having it.
            const char taken = takeFolder(folder) ? 0 : 1;
            // pause keeps the process, and with it the lock, until the destructor kills it.
            _exit(write(held[1], &taken, 1) == 1 ? pause() : 2);
        }
        char taken = 0;
        EXPECT_EQ(read(held[0], &taken, 1), 1);
        EXPECT_EQ(taken, 1);
        close(held[0]);
        close(held[1]);
    }
    ~Holder() {
        kill(process, SIGKILL);
        // Waits until the process is really gone, so the folder is free once the destructor
        // returns.
        waitpid(process, nullptr, 0);
    }
};

/// What another process is told when it tries to take the folder.
std::error_code takeInAnother(
    const std::string& folder, const std::function<void()>& become = [] {}) {
    const pid_t child = fork();
    if (child == 0) {
        become();
        // The error number travels as the exit code, and 0 means that the folder was taken. The
        // child ends at once, so even then it does not stay held.
        _exit(takeFolder(folder).value());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WEXITSTATUS(status), std::generic_category()};
}

TEST_F(SaveFile, AWriteKilledHalfwayLeavesTheOldProgressAndItsOwnTemporaryFileThatNoLoadTakes) {
    auto& store = launchOn(nrbf::write(scrambled()));
    store.SaveDades();
    const auto old = readFile(path);
    // The new save is the longer, so that the last limit stops it and not the copy of the old one.
    store.millorTempsCapitol[1].resize(100, 7);
    // They stop the writer before its first byte, at 5000 bytes, and at the exact length of the
    // old save, which the new one exceeds.
    const std::vector<rlim_t> limits{0, 5000, old->size()};
    for (const rlim_t bytesAllowed : limits) {
        const pid_t child = fork();
        if (child == 0) {
            // Both limits are lowered, but only in the child, which does not live to need them
            // back. The signal dumps core by default, so that is turned off too.
            const rlimit limit{bytesAllowed, bytesAllowed}, noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            store.SaveDades();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(readFile(path), old);
    }
    EXPECT_EQ(temporaries().size(), limits.size()) << "each writer had a temporary file of its own";

    // A complete save under a name close to a temporary one: if a load took it, the chapters would
    // not match the old file's.
    EXPECT_FALSE(replaceFile(path + ".new", nrbf::write(StoreFields{})));
    EXPECT_EQ(static_cast<SerializeData&>(launch()).capitolsDesbloquejats, nrbf::read(*old)->capitolsDesbloquejats);
    EXPECT_FALSE(takeInAnother(folder.path()));
    EXPECT_THAT(temporaries(), ElementsAre()) << "the next copy to take the folder removes them";
}

TEST_F(SaveFile, OneProcessAtATimeTakesTheFolderAndItsDeathFreesIt) {
    // Root may open anything, so in a folder that is not theirs the player is nobody.
    const auto nobody = [] {
        constexpr uid_t nobody = 65534;
        // The group first, while the process still has the right to change it.
        if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(3);
    };
    const auto themselves = [] {};
    const std::vector<std::tuple<std::string, std::function<void()>, std::function<void()>>> folders{
        {"a folder of their own", [] {}, themselves},
        {"a lock file that is a folder", [&] { fs::create_directory(folder.path() + "/.lock"); }, themselves},
        {"a folder that they may only read", [&] { fs::permissions(folder.path(), fs::perms(0555)); }, nobody},
    };
    for (const auto& [name, make, become] : folders) {
        SCOPED_TRACE(name);
        make();
        {
            const Holder holder(folder.path(), become);
            EXPECT_EQ(takeInAnother(folder.path(), become), std::errc::operation_would_block);
        }
        EXPECT_FALSE(takeInAnother(folder.path(), become)) << "the lock went with the process";
    }
    // Gives back the right to write, without which the folder could not be emptied.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(SaveFile, TheCopyThatTakesTheFolderRemovesTheTemporaryFilesOfWritesThatWereKilledAndNoOthers) {
    // Optional, so that the test can kill it halfway with reset.
    std::optional<Holder> running(std::in_place, folder.path());
    // Near misses that must stay: no ".new-" at all, none with its hyphen, two characters after
    // it, and far more than six.
    const std::vector<std::string> others{"myDadesGuardadesManager.dat", "myDadesGuardadesManager.dat.new",
                                          "myDadesGuardadesManager.dat.new-ab", "notes.new-lettersAndMore"};
    for (const std::string& name : others) std::ofstream(folder.path() + "/" + name) << "not temporary";
    // Named just like a temporary file, but a folder, so it must stay as well.
    fs::create_directory(folder.path() + "/pictures.new-Q1w2E3");
    // These two have six letters or digits after ".new-", whatever stands before it, and are to
    // go.
    for (const std::string name : {"myDadesGuardadesManager.dat.new-Q1w2E3", "x.previous.new-000aZz"}) {
        std::ofstream(folder.path() + "/" + name) << "half a save";
    }
    const std::vector<std::string> all = filesBeside();
    EXPECT_EQ(takeInAnother(folder.path()), std::errc::operation_would_block);
    EXPECT_EQ(filesBeside(), all) << "the running copy may be writing them";

    running.reset();
    EXPECT_FALSE(takeInAnother(folder.path()));
    std::vector<std::string> left = others;
    left.push_back("pictures.new-Q1w2E3");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(filesBeside(), left);
}

TEST_F(SaveFile, ASecondStoreIsRemovedBeforeItLoads) {
    launch().capitolTriat = 9;
    // A Ref turns false once its object is gone, so it can be asked about safely after the frame.
    const Ref<Object> second = make([](Object& o) { o.add<DadesGuardadesManager>(); });
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(world.find<DadesGuardadesManager>().capitolTriat, 9);
    // This line is logged on loading, so a count of one shows that the second store never got that
    // far.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "acabem de fer Load!"), 1);
}

}  // namespace
}  // namespace trunvale
