// The system registry, services and application bookkeeping as a module finds them.
#include <gmock/gmock.h>
#include <memory>
#include <new>
#include "host/KxEdCommandStack.h"
#include "host/KxEditor.h"
#include "host/KxRxDictionary.h"
#include "host/KxRxService.h"
#include "korvex/core/Applications.h"
#include "korvex/core/Editor.h"
#include "korvex/core/HostSeams.h"
#include "tests/support/HostTest.h"

namespace {

using RegistryTest = kxtest::HostTest;

struct KeyCase {
    const wchar_t* key;
    KxRxClass* (*expected)();
};
const KeyCase kKeys[] = {
    {L"KxEditor", &KxEditor::desc},
    {L"KORX_REGISTERED_COMMANDS", &KxEdCommandStack::desc},
    {L"ServiceDictionary", &KxRxDictionary::desc},
};

bool holdsKindOf(const wchar_t* key, const KxRxClass* expected) {
    const KxRxObject* object = kxrxSysRegistry()->at(key);
    return object != nullptr && object->isA() != nullptr && object->isA()->isDerivedFrom(expected);
}

TEST_F(RegistryTest, EachKeyHoldsAnObjectOfItsClass) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.key)));
        EXPECT_TRUE(holdsKindOf(c.key, c.expected()));
        for (const KeyCase& other : kKeys) {
            if (&other != &c) {
                EXPECT_FALSE(holdsKindOf(c.key, other.expected()));
            }
        }
    }
    EXPECT_EQ(kxrxSysRegistry()->at(L"NoSuchKey"), nullptr);
}

TEST_F(RegistryTest, ClassDescriptorsKnowTheirAncestry) {
    EXPECT_TRUE(KxEditorReactor::desc()->isDerivedFrom(KxRxEventReactor::desc()));
    EXPECT_TRUE(KxEditorReactor::desc()->isDerivedFrom(KxRxObject::desc()));
    EXPECT_FALSE(KxRxEventReactor::desc()->isDerivedFrom(KxEditorReactor::desc()));
    EXPECT_FALSE(KxEditor::desc()->isDerivedFrom(KxRxDictionary::desc()));
    EXPECT_STREQ(KxEdCommandStack::desc()->name(), L"KxEdCommandStack");
    EXPECT_EQ(KxRxObject::desc()->myParent(), nullptr);
}

// Strangers stack under a key (another class, no class, nothing at all); a reset brings the
// host's own object back whatever came before it.
TEST_F(RegistryTest, StrangerSeamsFailTheTypedLookupUntilReset) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.key)));
        korvex::seams::placeForeignObject(c.key);
        EXPECT_FALSE(holdsKindOf(c.key, c.expected()));
        EXPECT_TRUE(holdsKindOf(c.key, KxRxService::desc()));
        korvex::seams::placeForeignObject(c.key, korvex::seams::Stranger::noClass);
        ASSERT_NE(kxrxSysRegistry()->at(c.key), nullptr);
        EXPECT_EQ(kxrxSysRegistry()->at(c.key)->isA(), nullptr);
        korvex::seams::removeObject(c.key);
        EXPECT_EQ(kxrxSysRegistry()->at(c.key), nullptr);
    }
    // The host keeps its own objects meanwhile.
    KxEditorReactor reactor;
    korvex::Editor::instance().addReactor(&reactor);
    EXPECT_TRUE(korvex::Editor::instance().hasReactor(&reactor));
    korvex::Editor::instance().removeReactor(&reactor);

    korvex::seams::reset();
    for (const KeyCase& c : kKeys) {
        EXPECT_TRUE(holdsKindOf(c.key, c.expected()));
    }
}

TEST_F(RegistryTest, RegistrySeamGivesNoRegistryUntilReset) {
    korvex::seams::failCall(korvex::seams::Call::sysRegistry);
    EXPECT_EQ(kxrxSysRegistry(), nullptr);
    korvex::seams::failCall(korvex::seams::Call::sysRegistry, korvex::seams::CallFailure::outOfMemory);
    EXPECT_THROW(kxrxSysRegistry(), std::bad_alloc);
    korvex::seams::reset();
    EXPECT_NE(kxrxSysRegistry(), nullptr);
}

TEST_F(RegistryTest, ServicesAreRegisteredOnceByNameAndRemovedByTheirOwner) {
    KxRxService* service = kxrxRegisterService(L"TestService");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(kxrxRegisterService(L"TestService"), nullptr);
    EXPECT_EQ(kxrxRegisterService(L""), nullptr);
    EXPECT_EQ(kxrxRegisterService(nullptr), nullptr);

    auto* services = static_cast<KxRxDictionary*>(kxrxSysRegistry()->at(L"ServiceDictionary"));
    EXPECT_EQ(services->at(L"TestService"), service);
    std::unique_ptr<KxRxObject> removed(services->remove(L"TestService"));
    EXPECT_EQ(removed.get(), service);
    EXPECT_EQ(services->remove(L"TestService"), nullptr);
    EXPECT_FALSE(services->has(L"TestService"));
}

TEST_F(RegistryTest, ApplicationsStartLockedAndAnswerOnlyForThemselves) {
    int module = 0;
    void* app = &module;
    EXPECT_FALSE(kxrxUnlockApplication(app)) << "an application the host never loaded";
    EXPECT_NE(kxrxRegisterAppMDIAware(app), Kx::eOk);

    korvex::applications::loaded(app);
    EXPECT_TRUE(korvex::applications::isLocked(app));
    EXPECT_TRUE(kxrxUnlockApplication(app));
    EXPECT_FALSE(korvex::applications::isLocked(app));
    EXPECT_TRUE(kxrxLockApplication(app));
    EXPECT_TRUE(korvex::applications::isLocked(app));
    EXPECT_FALSE(korvex::applications::isMdiAware(app));
    EXPECT_EQ(kxrxRegisterAppMDIAware(app), Kx::eOk);
    EXPECT_TRUE(korvex::applications::isMdiAware(app));
    korvex::applications::unloaded(app);
    EXPECT_FALSE(kxrxLockApplication(app));
}

}  // namespace
