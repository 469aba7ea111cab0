#include "platform/audio/Mixer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Frame.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

// The clips are quiet after the game's own scales. With this the music and one effect still peak below full scale,
// and a limiter on the output catches the bursts.
constexpr float outputGain = 3;

constexpr std::size_t blockFrames = 4096;
// Of 93 ms each, against the 17 ms of a frame, so that music catches up soon after a stall. More would lengthen the
// update that starts a piece: a slow phone's browser takes 10 ms or more to decode and queue each block.
constexpr int blocksPerUpdate = 2;
constexpr std::size_t longestEffectFrames = std::size_t{10} * Mixer::rate;
// In updates, a few a second.
constexpr long effectsPutOff = 20;

// From OpenAL Soft's extensions, for which the browser has no header.
constexpr ALCint headphoneFilter = 0x1992;
constexpr ALCint outputLimiter = 0x199A;

ALint query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

bool isPlaying(ALuint source) {
    return query(source, AL_SOURCE_STATE) == AL_PLAYING;
}

/// Always in stereo, because the hosts do not agree on how loud a mono source in the centre is.
void give(ALuint buffer, std::span<const std::int16_t> samples, int rate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
}

void fill(ALuint buffer, Vorbis& clip, std::span<std::int16_t> samples) {
    clip.readLooping(samples);
    give(buffer, samples, clip.rate());
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(const Assets& assets, ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    Device owned(device, alcCloseDevice);
    // At the clips' own rate, so that a browser joins the music's blocks without resampling each by itself.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, rate, headphoneFilter, ALC_FALSE});
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
        attributes.insert(attributes.end(), {outputLimiter, ALC_TRUE});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer(assets, std::move(owned), context));
    // At once, before the first frame. On the desktop and in the driver these are all of them.
    for (const std::string& clip : mixer->newClips()) {
        mixer->takeUp(clip);
        mixer->decodeEffect(SIZE_MAX);
    }
    mixer->arrivalsSeen_ = assets.arrivals();
    return mixer;
}

Mixer::Mixer(const Assets& assets, Device device, ALCcontext* context)
    : assets_(assets), device_(std::move(device)), context_(context) {
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, outputGain);
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
    alGenSources(1, &musicSource_);
    alGenBuffers(static_cast<ALsizei>(blocks_.size()), blocks_.data());
}

Mixer::~Mixer() {
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    alDeleteSources(1, &musicSource_);
    for (const auto& [clip, buffer] : effects_) alDeleteBuffers(1, &buffer);
    alDeleteBuffers(static_cast<ALsizei>(blocks_.size()), blocks_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
}

std::vector<std::string> Mixer::newClips() const {
    std::vector<std::string> clips;
    for (const std::filesystem::path path : assets_.list("audio")) {
        std::string name = path.stem();
        if (path.extension() == ".ogg" && assets_.hasArrived(path.string()) && !clipsSeen_.contains(name)) {
            clips.push_back(std::move(name));
        }
    }
    return clips;
}

void Mixer::takeUp(const std::string& clip) {
    // Music is told by its length, and is decoded only as it plays.
    if (Vorbis::framesOf(assets_, clip) <= longestEffectFrames) decoding_.emplace(assets_, clip);
    if (decoding_ && decoding_->decoder.frames() <= longestEffectFrames) {
        decoding_->samples.reserve(decoding_->decoder.frames() * Vorbis::channels);
    } else {
        clipsSeen_.insert(clip);
        decoding_.reset();
    }
}

void Mixer::decodeEffect(std::size_t frames) {
    if (!decoding_) return;
    std::vector<std::int16_t>& samples = decoding_->samples;
    const std::size_t done = samples.size();
    const std::size_t left = decoding_->decoder.frames() - done / Vorbis::channels;
    samples.resize(done + std::min(frames, left) * Vorbis::channels);
    decoding_->decoder.readLooping(std::span(samples).subspan(done));
    if (frames < left) return;
    ALuint& buffer = effects_[decoding_->clip];
    alGenBuffers(1, &buffer);
    give(buffer, samples, decoding_->decoder.rate());
    clipsSeen_.insert(decoding_->clip);
    decoding_.reset();
}

void Mixer::playMusic(std::string_view clip) {
    stopMusic();
    // Begun by the update after the frame's own: opening it and decoding its first blocks would lengthen the frame
    // that asked for it, which is often one that changes scene.
    awaitedMusic_ = clip;
    musicAskedAt_ = updates_;
}

bool Mixer::beginAwaitedMusic() {
    if (awaitedMusic_.empty() || musicAskedAt_ == updates_ || !hasArrived(awaitedMusic_)) return false;
    music_.emplace(assets_, std::exchange(awaitedMusic_, {}));
    spareBlocks_.assign(blocks_.begin(), blocks_.end());
    return true;
}

void Mixer::stopMusic() {
    awaitedMusic_.clear();
    // Only music that has begun has blocks queued. A browser's OpenAL takes a slow phone milliseconds for each call,
    // and a change of scene stops the music twice.
    if (!music_) return;
    alSourceStop(musicSource_);
    alSourcei(musicSource_, AL_BUFFER, AL_NONE);
    music_.reset();
}

void Mixer::setMusicVolume(float volume) {
    if (volume == musicVolume_) return;
    musicVolume_ = volume;
    alSourcef(musicSource_, AL_GAIN, volume);
}

void Mixer::update(std::chrono::steady_clock::time_point frameBegan) {
    // Opening a clip takes a while too, so an update that opens one decodes no effect. An effect is missed little
    // while it is decoded, and a slow phone takes tens of milliseconds to open one: a long frame leaves it for later,
    // though not for long, or a phone whose every frame is long would never have it.
    const bool due = hasTimeToSpare(frameBegan) || updates_ - effectsTendedAt_ >= effectsPutOff;
    if (!beginAwaitedMusic() && due) {
        effectsTendedAt_ = updates_;
        if (!keepUp()) decodeEffect(effectFramesPerUpdate);
    }
    feedMusic();
    ++updates_;
}

void Mixer::feedMusic() {
    if (!music_) return;
    // Asked first: a source that runs dry later would be restarted with played blocks still in its queue.
    const bool stopped = !isPlaying(musicSource_);
    for (ALint played = query(musicSource_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(musicSource_, 1, &spareBlocks_.emplace_back());
    }
    for (int i = 0; i < blocksPerUpdate && !spareBlocks_.empty(); ++i) {
        std::array<std::int16_t, blockFrames * Vorbis::channels> samples{};
        fill(spareBlocks_.back(), *music_, samples);
        alSourceQueueBuffers(musicSource_, 1, &spareBlocks_.back());
        spareBlocks_.pop_back();
    }
    if (stopped) alSourcePlay(musicSource_);
}

bool Mixer::hasArrived(std::string_view clip) const {
    return assets_.hasArrived("audio/" + std::string(clip) + ".ogg");
}

bool Mixer::keepUp() {
    const int arrivals = assets_.arrivals();
    if (arrivals == arrivalsSeen_ || decoding_) return false;
    const std::vector<std::string> clips = newClips();
    if (clips.empty()) {
        arrivalsSeen_ = arrivals;
        return false;
    }
    takeUp(clips.front());
    return true;
}

void Mixer::playSound(std::string_view clip, float scale) {
    // One that is yet to arrive, or to be decoded, is not missed much.
    if (!clipsSeen_.contains(clip) && assets_.has("audio/" + std::string(clip) + ".ogg")) return;
    const auto effect = effects_.find(clip);
    if (effect == effects_.end()) throw Error("there is no sound effect '" + std::string(clip) + "'");
    Voice& voice = spareVoice();
    voice.scale = scale;
    voice.started = ++soundsStarted_;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(effect->second));
    alSourcef(voice.source, AL_GAIN, scale * soundVolume_);
    alSourcePlay(voice.source);
}

Mixer::Voice& Mixer::spareVoice() {
    for (Voice& voice : voices_) {
        if (!isPlaying(voice.source)) return voice;
    }
    return *std::min_element(voices_.begin(), voices_.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; });
}

void Mixer::setSoundVolume(float volume) {
    soundVolume_ = volume;
    for (const Voice& voice : voices_) alSourcef(voice.source, AL_GAIN, voice.scale * volume);
}

void Mixer::stopSounds() {
    for (const Voice& voice : voices_) alSourceStop(voice.source);
}

void Mixer::setSuspended(bool suspended) {
    if (!alcIsExtensionPresent(device_.get(), "ALC_SOFT_pause_device")) return;
    void* change = alcGetProcAddress(device_.get(), suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    reinterpret_cast<void (*)(ALCdevice*)>(change)(device_.get());
}

}  // namespace trunvale
