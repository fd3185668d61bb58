// The simulated interstitial and banner network: scripted loads, shows, closes and in-app requests.
#include "platform/services/simulated_ad_service.h"

#include "platform/core/log.h"
#include "platform/services/elapsed.h"

namespace platform {

void SimulatedAdService::Initialize(std::string_view appId) {
  appId_ = appId;
  initialized_ = true;
}

// Switches the outcome of later loads (fill_) and the present state together. Handlers run only on
// the change from unready to ready, so repeating true raises nothing.
void SimulatedAdService::SetInterstitialReady(bool ready) {
  fill_ = ready;
  // Drops a load still under way; otherwise Tick would finish it later and raise a second loaded
  // notification.
  loading_ = false;
  const bool wasReady = ready_;
  ready_ = ready;
  if (ready && !wasReady) interstitialLoaded_.Invoke();
}

void SimulatedAdService::RequestInterstitial() {
  ++requests_;
  // The call is counted even when it starts nothing. A request while an ad is showing does load,
  // because showing has already cleared ready_.
  if (ready_ || loading_) return;
  loading_ = true;
  requestedAt_ = clock_.unscaledTime;
}

void SimulatedAdService::ShowInterstitial() {
  if (showing_) {
    Log::Warning("An interstitial ad is already showing; nothing shown");
    return;
  }
  if (!ready_) {
    Log::Warning("The interstitial ad is not ready; nothing shown");
    return;
  }
  // Used up at the moment of showing, so the next show needs another load or
  // SetInterstitialReady(true).
  ready_ = false;
  showing_ = true;
  shownAt_ = clock_.unscaledTime;
  ++shows_;
}

bool SimulatedAdService::CloseInterstitial() {
  if (!showing_) {
    Log::Warning("No interstitial ad is showing; nothing to close");
    return false;
  }
  // Cleared before the handlers run, so one of them can show the next interstitial if it is ready.
  showing_ = false;
  interstitialClosed_.Invoke();
  return true;
}

float SimulatedAdService::interstitialElapsed() const {
  return showing_ ? clock_.unscaledTime - shownAt_ : 0.0f;
}

const InAppRequest& SimulatedAdService::SimulateInAppRequest(std::string_view productId) {
  // The record is kept after the call, so the returned reference still reads the answer, including
  // one a handler gave during Invoke.
  InAppRequest& request = inAppRequests_.emplace_back(std::string(productId));
  inAppRequested_.Invoke(request);
  return request;
}

BannerId SimulatedAdService::CreateBanner(BannerAnchor anchor, BannerSize size) {
  auto banner = std::make_unique<Banner>();
  // Ids count up from 1, leaving 0 for the id that names no banner.
  banner->id = BannerId{nextBannerId_++};
  banner->anchor = anchor;
  banner->size = size;
  banner->createdAt = clock_.unscaledTime;
  const BannerId id = banner->id;
  banners_.push_back(std::move(banner));
  ++bannersCreated_;
  return id;
}

SimulatedAdService::Banner* SimulatedAdService::Find(BannerId id) {
  for (auto& b : banners_) {
    // A banner destroyed during Tick stays in the vector for a while; skipping it here makes its
    // id unknown at once.
    if (b->id == id && !b->destroyed) return b.get();
  }
  return nullptr;
}

const SimulatedAdService::Banner* SimulatedAdService::Find(BannerId id) const {
  for (const auto& b : banners_) {
    if (b->id == id && !b->destroyed) return b.get();
  }
  return nullptr;
}

SimulatedAdService::Banner* SimulatedAdService::FindOrWarn(BannerId id) {
  Banner* b = Find(id);
  if (!b) Log::Warning("No banner with that id; ignored");
  return b;
}

CallbackList<BannerId>* SimulatedAdService::bannerLoaded(BannerId id) {
  Banner* b = FindOrWarn(id);
  return b ? &b->loadedList : nullptr;
}

void SimulatedAdService::SetBannerShowOnLoad(BannerId id, bool showOnLoad) {
  if (Banner* b = FindOrWarn(id)) b->showOnLoad = showOnLoad;
}

void SimulatedAdService::ShowBanner(BannerId id) {
  // Records a wish only: the banner counts as visible once it is loaded too.
  if (Banner* b = FindOrWarn(id)) b->wantVisible = true;
}

void SimulatedAdService::HideBanner(BannerId id) {
  if (Banner* b = FindOrWarn(id)) b->wantVisible = false;
}

void SimulatedAdService::DestroyBanner(BannerId id) {
  Banner* b = FindOrWarn(id);
  if (!b) return;
  b->destroyed = true;
  b->loadedList.Clear();
  // Frees the record now, or leaves it for the end of Tick when called from a loaded handler.
  // Either way, b must not be used after this.
  DropDestroyedBanners();
}

bool SimulatedAdService::IsBannerVisible(BannerId id) const {
  const Banner* b = Find(id);
  return b && b->loaded && b->wantVisible;
}

bool SimulatedAdService::IsBannerLoaded(BannerId id) const {
  const Banner* b = Find(id);
  return b && b->loaded;
}

std::size_t SimulatedAdService::bannerCount() const {
  std::size_t n = 0;
  for (const auto& b : banners_) n += b->destroyed ? 0 : 1;
  return n;
}

SimulatedAdService::BannerState SimulatedAdService::banner(std::size_t index) const {
  for (const auto& b : banners_) {
    if (b->destroyed) continue;
    // The index counts live banners only. With the first of three destroyed, index 1 passes the
    // second (1 becomes 0) and returns the third.
    if (index-- == 0) return BannerState{b->id, b->anchor, b->size, b->loaded, b->loaded && b->wantVisible};
  }
  // Past the end, the answer carries the empty id, which tests false.
  return BannerState{BannerId{}, BannerAnchor::LowerCenter, BannerSize::SmartBanner, false, false};
}

void SimulatedAdService::DropDestroyedBanners() {
  // While a banner's loaded list runs, its record has to stay where it is.
  if (tickDepth_ > 0) return;
  std::erase_if(banners_, [](const std::unique_ptr<Banner>& b) { return b->destroyed; });
}

void SimulatedAdService::Tick() {
  const float now = clock_.unscaledTime;

  ++tickDepth_;
  // Goes by index and rereads the size because a loaded handler may create banners and make the
  // vector reallocate. New ones are reached in this same pass, but load now only if their delay
  // has already passed.
  for (std::size_t i = 0; i < banners_.size(); ++i) {
    Banner& b = *banners_[i];
    if (b.destroyed || b.loaded || !SecondsPassed(now, b.createdAt, bannerLoadSeconds)) continue;
    // Set before Invoke, so handlers see the banner as loaded and later ticks skip it. Created at
    // 10.0 with a 0.5 delay, it loads on the first tick at about 10.5.
    b.loaded = true;
    // With the flag set, this overrides a HideBanner made before loading; without it, an earlier
    // ShowBanner still counts.
    if (b.showOnLoad) b.wantVisible = true;
    b.loadedList.Invoke(b.id);
  }
  --tickDepth_;
  DropDestroyedBanners();

  if (loading_ && SecondsPassed(now, requestedAt_, loadSeconds)) {
    loading_ = false;
    // Without fill the load just ends, with no notification, and a new request may start.
    if (fill_) {
      ready_ = true;
      interstitialLoaded_.Invoke();
    }
  }

  // A negative closeSeconds leaves closing to CloseInterstitial. At 0, an ad shown by a loaded
  // handler above closes within this same tick.
  if (showing_ && closeSeconds >= 0 && SecondsPassed(now, shownAt_, closeSeconds)) CloseInterstitial();
}

}  // namespace platform
