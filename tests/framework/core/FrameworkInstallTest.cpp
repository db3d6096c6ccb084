// The framework's session follows the engine it was installed for.
#include "engine/core/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/Services.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PkTools::Services;

TEST(FrameworkInstall, TheSessionEndsWithItsEngineAndNotWithAnother) {
    const auto first = Services::Session();
    auto older = std::make_unique<engine::Engine>();
    PkTools::installFramework(*older);
    EXPECT_EQ(Services::Current().engine, older.get());
    EXPECT_EQ(Services::Current().events, &older->events());

    auto newer = std::make_unique<engine::Engine>();
    PkTools::installFramework(*newer);
    older.reset(); // not the installed engine any more: the newer one's session goes on
    EXPECT_EQ(Services::Current().engine, newer.get());
    const auto running = Services::Session();
    EXPECT_GT(running, first);

    newer.reset();
    EXPECT_EQ(Services::Current().engine, nullptr);
    EXPECT_GT(Services::Session(), running);
}

} // namespace
