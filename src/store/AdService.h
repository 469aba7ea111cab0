#pragma once

#include <string>

namespace trunvale {

/// An advertising service. It reports to its listener on the main thread.
class AdService {
public:
    enum class Result { Failed, Skipped, Finished };

    class Listener {
    public:
        virtual void onAdReady(const std::string& /*placement*/) {}
        virtual void onAdError(const std::string& /*message*/) {}
        virtual void onAdStarted(const std::string& /*placement*/) {}
        virtual void onAdFinished(const std::string& placement, Result result) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~AdService() = default;

    virtual void addListener(Listener& listener) = 0;
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
};

/// The service of a game that talks to nobody: no advert is ever ready.
class OfflineAdService : public AdService {
public:
    void addListener(Listener& /*listener*/) override {}
    void initialise(const std::string& /*gameId*/, bool /*testMode*/) override {}
    bool isReady(const std::string& /*placement*/) const override { return false; }
    void show(const std::string& /*placement*/) override {}
};

}  // namespace trunvale
