#include "framework/tools/testing/DownMaTest.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "framework/tools/downloads/DownMaMono.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DownMaTest);

void DownMaTest::Start() {
    DownMaMono* downloader = DownMaMono::I();
    if (!downloader) {
        engine::Log::Error("DownMaTest: no DownMaMono in the scene");
        return;
    }
    DownMaMono::AddOnCheckLocalVersion([self = engine::Handle<DownMaTest>(this)] {
        if (DownMaMono* d = DownMaMono::I(); self && d) self->StartCoroutine(d->Down());
    });
    StartCoroutine(downloader->CheckVersion());
}

}  // namespace Corvane
