/*
 * Builds the running game collection and hands out references into it. All state sits in one heap
 * block that starts the services and the launcher as it is constructed. The launcher gets a maker
 * for each game; calling one frees the other games' packs, loads its own and returns the new
 * document as a RoomGame. The makers share the facts and the device with that block, so progress
 * outlives the document that is showing.
 */
#include "app/app.h"

#include "games/game1/game1.h"
#include "games/game2/game2.h"
#include "games/game3/game3.h"
#include "games/game4/game4.h"
#include "games/game5/game5.h"
#include "platform/services/services.h"
#include "shell/ads.h"

namespace fivedoors {
namespace {

// The slot is copied into the closure, but facts and device are held by reference, so both must
// outlive the launcher that keeps the maker.
template <class Document, class Holder>
GameMaker makerOf(int slot, Holder& facts, Device& device) {
  return [slot, &facts, &device](Clip& container, Launcher& launcher) -> RoomGame& {
    const auto packOf = [](int game) { return "game" + std::to_string(game); };
    Library& library = container.stage().library();
    // One game is played at a time, and the last one has gone by the time the next is made.
    for (int other = 1; other <= kSlots; ++other) {
      if (other != slot) library.forget(packOf(other));
    }
    const Pack& pack = library.pack(packOf(slot));
    // The role puts the document on the clip being attached, which is what lets as<Document>()
    // find it once attach returns.
    const auto role = [&](Clip& clip) { castGame(clip.add<Document>(facts, launcher, device)); };
    return *container.attach(pack, "vorn" + std::to_string(slot), {}, role).template as<Document>();
  };
}

}  // namespace

// Members are initialised in the order they stand: the services need settings and stage, and the
// launcher needs all that is above it.
struct App::Parts {
  Device& device;
  Settings settings;
  Stage stage;

  MyVar flags;
  game1::MyVar1 facts1{device};
  game2::MyVar2 facts2{device};
  game3::MyVar3 facts3{device};
  game4::MyVar4 facts4{device};
  game5::MyVar5 facts5{device};

  Services services = makeServices(settings, stage, device);
  Ads& launcher =
      startLauncher(stage, device, settings, services, flags,
                    {makerOf<game1::vorn1>(1, facts1, device), makerOf<game2::vorn2>(2, facts2, device),
                     makerOf<game3::vorn3>(3, facts3, device), makerOf<game4::vorn4>(4, facts4, device),
                     makerOf<game5::vorn5>(5, facts5, device)});
};

App::App(Device& device, Library& library, Settings settings, unsigned seed)
    : parts_(new Parts{device, std::move(settings), Stage(library, seed)}) {
  // Raised last, when the stage, the services and the launcher exist to hear it.
  device.raise(DeviceEvent::invoked);
}

// Defined here because unique_ptr can delete Parts only where the type is complete.
App::~App() = default;

Stage& App::stage() const { return parts_->stage; }

Ads& App::launcher() const { return parts_->launcher; }

Services& App::services() const { return parts_->services; }

}  // namespace fivedoors
