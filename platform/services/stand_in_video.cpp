/*
 * Answers a request for a video with notFilled or an advert, and shows that advert as an overlay
 * page whose buttons raise the events. Both methods share one expiry timer, which a filled request
 * starts and show cancels.
 */
#include "platform/services/stand_in_video.h"

namespace fivedoors {

using enum VideoEvent::Kind;

void StandInVideo::request(const std::string& zone) {
  answer(latency_, [this, zone](bool success) {
    if (!success) return raise({.kind = notFilled, .zone = zone});
    const VideoAd ad{zone};
    // One timer serves all zones: a fill 10 minutes after another moves the report to minute 40,
    // and only the later advert is then reported as expiring.
    cancel(expiry_);
    expiry_ = after(kShelfLife, [this, ad] { raise({expiring, ad}); });
    raise({filled, ad});
  });
}

void StandInVideo::show(const VideoAd& ad) {
  // Returns before touching the timer or raising an event, so a call made while a page is up
  // changes nothing.
  if (page_) return;
  cancel(expiry_);
  Clip& page = overlay("stand-in-video", "video");
  page_ = page;
  page["advert"].on(Event::click, "follow", [this, ad] {
    raiseSoon(VideoEvent{clicked, ad});
    raiseSoon(VideoEvent{leftApp, ad});
  });
  page["buy"].on(Event::click, "buy", [this, ad] { raiseSoon(VideoEvent{purchase, ad}); });
  page["close"].on(Event::click, "close", [this, ad] {
    page_->remove();
    raiseSoon(VideoEvent{closed, ad});
  });
  raiseSoon(VideoEvent{opened, ad});
}

}  // namespace fivedoors
