#include "HostApplication.h"
#include "HostMemoryStream.h"
#include "Vst3TestSupport.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/iplugincompatibility.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <cstring>

using namespace Steinberg;
using namespace vst3test;

namespace
{
// The module's class table. The framework adds a third class, its
// "Plugin Compatibility Class", after the component and the controller.
constexpr int32 componentIndex = 0;
constexpr int32 controllerIndex = 1;
constexpr int32 compatibilityIndex = 2;
constexpr int32 numClasses = 3;

// The SDK bundled with the framework reports itself as 3.7.12.
constexpr const char* sdkVersionText = "VST 3.7.12";

class FactoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (getModuleUnderTest().isLoaded()) << getModuleUnderTest().getLoadError();
        factory = getModuleUnderTest().getFactory();
        ASSERT_NE (factory, nullptr);
    }

    template <typename Interface>
    IPtr<Interface> factoryAs() const
    {
        Interface* result = nullptr;

        if (factory->queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != kResultOk)
            return {};

        return owned (result);
    }

    // Declared first, so that it outlives every factory that keeps it.
    HostApplication host;
    IPtr<IPluginFactory> factory;
};

uint32 countReferences (FUnknown& object)
{
    const auto count = object.addRef() - 1;
    object.release();
    return count;
}
}

//==============================================================================
TEST (Vst3ModuleExports, AreTheLinuxEntryPointsAndTheFactory)
{
    auto& module = getModuleUnderTest();
    ASSERT_TRUE (module.isLoaded()) << module.getLoadError();

    // Linux hosts call ModuleEntry and ModuleExit where Windows hosts call
    // InitDll and ExitDll; a Linux build exports only the former.
    EXPECT_NE (module.findSymbol ("GetPluginFactory"), nullptr);
    EXPECT_NE (module.findSymbol ("ModuleEntry"), nullptr);
    EXPECT_NE (module.findSymbol ("ModuleExit"), nullptr);
    EXPECT_EQ (module.findSymbol ("InitDll"), nullptr);
    EXPECT_EQ (module.findSymbol ("ExitDll"), nullptr);
}

TEST (Vst3ModuleExports, EntryAndExitAnswerTrueHoweverOftenTheyAreCalled)
{
    auto& module = getModuleUnderTest();
    ASSERT_TRUE (module.isLoaded()) << module.getLoadError();

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (module.callModuleEntry());

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (module.callModuleExit());

    auto factory = module.getFactory();
    ASSERT_NE (factory, nullptr);
    EXPECT_EQ (factory->countClasses(), numClasses);
}

//==============================================================================
TEST_F (FactoryTest, InformationNamesTheMakerItsSiteAndItsSupportAddress)
{
    PFactoryInfo info;
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);

    EXPECT_EQ (textOf (info.vendor, PFactoryInfo::kNameSize), "KALVE-AUDIO");
    EXPECT_EQ (textOf (info.url, PFactoryInfo::kURLSize), expectedWebsite());
    EXPECT_EQ (textOf (info.email, PFactoryInfo::kEmailSize), expectedSupportEmail());
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);
    EXPECT_EQ (info.flags, 16);

    EXPECT_TRUE (isZeroPadded (info.vendor, PFactoryInfo::kNameSize));
    EXPECT_TRUE (isZeroPadded (info.url, PFactoryInfo::kURLSize));
    EXPECT_TRUE (isZeroPadded (info.email, PFactoryInfo::kEmailSize));
}

TEST_F (FactoryTest, NullDestinationsAreRefused)
{
    auto factory2 = factoryAs<IPluginFactory2>();
    auto factory3 = factoryAs<IPluginFactory3>();
    ASSERT_NE (factory2, nullptr);
    ASSERT_NE (factory3, nullptr);

    EXPECT_EQ (factory->getFactoryInfo (nullptr), kInvalidArgument);
    EXPECT_EQ (factory->getClassInfo (componentIndex, nullptr), kInvalidArgument);
    EXPECT_EQ (factory2->getClassInfo2 (componentIndex, nullptr), kInvalidArgument);
    EXPECT_EQ (factory3->getClassInfoUnicode (componentIndex, nullptr), kInvalidArgument);
}

TEST_F (FactoryTest, CountsTheComponentTheControllerAndTheFrameworksCompatibilityClass)
{
    EXPECT_EQ (factory->countClasses(), numClasses);
}

TEST_F (FactoryTest, IndicesOutsideTheClassTableAreRefused)
{
    auto factory3 = factoryAs<IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    for (const auto index : { int32 (-1), numClasses, int32 (1000) })
    {
        PClassInfo info;
        PClassInfo2 info2;
        PClassInfoW infoW;
        std::memset (&info, 0x55, sizeof (info));

        EXPECT_EQ (factory->getClassInfo (index, &info), kInvalidArgument) << index;
        EXPECT_EQ (factory3->getClassInfo2 (index, &info2), kInvalidArgument) << index;
        EXPECT_EQ (factory3->getClassInfoUnicode (index, &infoW), kInvalidArgument) << index;
        EXPECT_EQ (info.cid[0], 0x55) << "nothing is written";
    }
}

//==============================================================================
struct ClassEntryCase
{
    int32 index;
    ClassId classIdText;
    const char* category;
    const char* subCategories;
};

std::ostream& operator<< (std::ostream& out, const ClassEntryCase& testCase)
{
    return out << "class " << testCase.index;
}

class ClassEntryTest : public FactoryTest
    , public testing::WithParamInterface<ClassEntryCase>
{
};

TEST_P (ClassEntryTest, Info2CarriesTheIdentityWithZeroPaddedTexts)
{
    const auto& expected = GetParam();
    auto factory2 = factoryAs<IPluginFactory2>();
    ASSERT_NE (factory2, nullptr);

    PClassInfo2 info;
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory2->getClassInfo2 (expected.index, &info), kResultOk);

    EXPECT_EQ (toClassId (info.cid), storedLayout (expected.classIdText));
    EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
    EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
    EXPECT_EQ (textOf (info.category, PClassInfo::kCategorySize), expected.category);
    EXPECT_EQ (textOf (info.name, PClassInfo::kNameSize), "Orvane");
    EXPECT_EQ (info.classFlags, 0u);
    EXPECT_EQ (textOf (info.subCategories, PClassInfo2::kSubCategoriesSize), expected.subCategories);
    EXPECT_EQ (textOf (info.vendor, PClassInfo2::kVendorSize), "KALVE-AUDIO");
    EXPECT_EQ (textOf (info.version, PClassInfo2::kVersionSize), "2.5.5");
    EXPECT_EQ (textOf (info.sdkVersion, PClassInfo2::kVersionSize), sdkVersionText);

    EXPECT_TRUE (isZeroPadded (info.category, PClassInfo::kCategorySize));
    EXPECT_TRUE (isZeroPadded (info.name, PClassInfo::kNameSize));
    EXPECT_TRUE (isZeroPadded (info.subCategories, PClassInfo2::kSubCategoriesSize));
    EXPECT_TRUE (isZeroPadded (info.vendor, PClassInfo2::kVendorSize));
    EXPECT_TRUE (isZeroPadded (info.version, PClassInfo2::kVersionSize));
    EXPECT_TRUE (isZeroPadded (info.sdkVersion, PClassInfo2::kVersionSize));
}

TEST_P (ClassEntryTest, InfoIsTheFirstFourFieldsOfInfo2)
{
    const auto& expected = GetParam();
    auto factory2 = factoryAs<IPluginFactory2>();
    ASSERT_NE (factory2, nullptr);

    PClassInfo info;
    PClassInfo2 info2;
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory->getClassInfo (expected.index, &info), kResultOk);
    ASSERT_EQ (factory2->getClassInfo2 (expected.index, &info2), kResultOk);

    EXPECT_EQ (toClassId (info.cid), toClassId (info2.cid));
    EXPECT_EQ (info.cardinality, info2.cardinality);
    EXPECT_EQ (std::memcmp (info.category, info2.category, sizeof (info.category)), 0);
    EXPECT_EQ (std::memcmp (info.name, info2.name, sizeof (info.name)), 0);
}

TEST_P (ClassEntryTest, UnicodeInfoWidensTheNamesAndKeepsTheCategories)
{
    const auto& expected = GetParam();
    auto factory3 = factoryAs<IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    PClassInfoW info;
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory3->getClassInfoUnicode (expected.index, &info), kResultOk);

    EXPECT_EQ (toClassId (info.cid), storedLayout (expected.classIdText));
    EXPECT_EQ (info.cardinality, PClassInfo::kManyInstances);
    EXPECT_EQ (textOf (info.category, PClassInfo::kCategorySize), expected.category);
    EXPECT_EQ (info.classFlags, 0u);
    EXPECT_EQ (textOf (info.subCategories, PClassInfoW::kSubCategoriesSize), expected.subCategories);

    EXPECT_EQ (textOf (info.name, PClassInfo::kNameSize), "Orvane");
    EXPECT_EQ (textOf (info.vendor, PClassInfoW::kVendorSize), "KALVE-AUDIO");
    EXPECT_EQ (textOf (info.version, PClassInfoW::kVersionSize), "2.5.5");
    EXPECT_EQ (textOf (info.sdkVersion, PClassInfoW::kVersionSize), sdkVersionText);

    EXPECT_TRUE (isZeroPadded (info.name, PClassInfo::kNameSize));
    EXPECT_TRUE (isZeroPadded (info.vendor, PClassInfoW::kVendorSize));
    EXPECT_TRUE (isZeroPadded (info.version, PClassInfoW::kVersionSize));
    EXPECT_TRUE (isZeroPadded (info.sdkVersion, PClassInfoW::kVersionSize));
}

INSTANTIATE_TEST_SUITE_P (Classes,
                          ClassEntryTest,
                          testing::Values (ClassEntryCase { componentIndex, componentClassIdText, "Audio Module Class", "Fx" },
                                           ClassEntryCase { controllerIndex, controllerClassIdText, "Component Controller Class", "Fx" },
                                           ClassEntryCase { compatibilityIndex, compatibilityClassIdText, "Plugin Compatibility Class", "" }),
                          [] (const auto& info)
                          { return std::to_string (info.param.index); });

//==============================================================================
TEST_F (FactoryTest, ClassIdsFollowTheVst2ReplacementRule)
{
    // 'V' 'S', then 'T' for the component or 'E' for the controller, the VST2
    // unique ID 'Mzae', and the lower-cased name.
    EXPECT_EQ (componentClassIdText[2], 'T');
    EXPECT_EQ (controllerClassIdText[2], 'E');

    ClassId differing {};

    for (size_t i = 0; i < differing.size(); ++i)
        differing[i] = componentClassIdText[i] == controllerClassIdText[i] ? 0 : 1;

    EXPECT_EQ (differing, (ClassId { 0, 0, 1 }));

#if ! COM_COMPATIBLE
    EXPECT_EQ (storedLayout (componentClassIdText), componentClassIdText);
#endif
}

TEST_F (FactoryTest, ComponentNamesTheControllerClass)
{
    factoryAs<IPluginFactory3>()->setHostContext (&host);

    Vst::IComponent* component = nullptr;
    ASSERT_EQ (factory->createInstance (asTuid (storedLayout (componentClassIdText)), Vst::IComponent::iid, reinterpret_cast<void**> (&component)), kResultOk);
    ASSERT_NE (component, nullptr);

    TUID controllerId;
    std::memset (controllerId, 0x55, sizeof (controllerId));
    EXPECT_EQ (component->getControllerClassId (controllerId), kResultOk);
    EXPECT_EQ (toClassId (controllerId), storedLayout (controllerClassIdText));

    component->release();
}

TEST_F (FactoryTest, ComponentAnswersThePrivateProcessorInterface)
{
    Vst::IComponent* component = nullptr;
    ASSERT_EQ (factory->createInstance (asTuid (storedLayout (componentClassIdText)), Vst::IComponent::iid, reinterpret_cast<void**> (&component)), kResultOk);
    ASSERT_NE (component, nullptr);

    FUnknown* bridge = nullptr;
    EXPECT_EQ (component->queryInterface (asTuid (storedLayout (processorInterfaceIdText)), reinterpret_cast<void**> (&bridge)), kResultOk);
    EXPECT_NE (bridge, nullptr);

    if (bridge != nullptr)
        bridge->release();

    auto otherId = storedLayout (processorInterfaceIdText);
    otherId[15] ^= 1;
    FUnknown* none = nullptr;
    EXPECT_NE (component->queryInterface (asTuid (otherId), reinterpret_cast<void**> (&none)), kResultOk);
    EXPECT_EQ (none, nullptr);

    component->release();
}

TEST_F (FactoryTest, CompatibilityClassListsNoOlderClasses)
{
    IPluginCompatibility* compatibility = nullptr;
    ASSERT_EQ (factory->createInstance (asTuid (storedLayout (compatibilityClassIdText)), IPluginCompatibility::iid, reinterpret_cast<void**> (&compatibility)), kResultOk);
    ASSERT_NE (compatibility, nullptr);

    // The framework lists compatible classes only when the processor offers
    // VST3 client extensions, which this processor does not; VST2 states are
    // accepted all the same (the state tests show it).
    HostMemoryStream json;
    EXPECT_EQ (compatibility->getCompatibilityJSON (&json), kResultOk);
    EXPECT_EQ (std::string (json.getData().begin(), json.getData().end()), "[]");

    compatibility->release();
}

//==============================================================================
TEST_F (FactoryTest, AnswersItsOwnInterfacesWithItself)
{
    for (const auto* iid : { IPluginFactory3::iid.toTUID(), IPluginFactory2::iid.toTUID(), IPluginFactory::iid.toTUID(), FUnknown::iid.toTUID() })
    {
        void* obj = nullptr;
        ASSERT_EQ (factory->queryInterface (iid, &obj), kResultOk);
        EXPECT_EQ (static_cast<FUnknown*> (static_cast<IPluginFactory*> (obj)), static_cast<FUnknown*> (factory.get()));
        static_cast<IPluginFactory*> (obj)->release();
    }
}

TEST_F (FactoryTest, AnswersOtherInterfacesWithNothing)
{
    void* obj = reinterpret_cast<void*> (0x1);
    EXPECT_EQ (factory->queryInterface (Vst::IComponent::iid, &obj), kNotImplemented);
    EXPECT_EQ (obj, nullptr);
}

TEST_F (FactoryTest, TwoCallsGiveTwoFactoriesWithOneReferenceEachAndTheSameInformation)
{
    auto* first = getModuleUnderTest().callGetPluginFactory();
    auto* second = getModuleUnderTest().callGetPluginFactory();
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    EXPECT_NE (first, second);
    EXPECT_EQ (countReferences (*first), 1u);
    EXPECT_EQ (countReferences (*second), 1u);

    PFactoryInfo firstInfo, secondInfo;
    std::memset (&firstInfo, 0x11, sizeof (firstInfo));
    std::memset (&secondInfo, 0x22, sizeof (secondInfo));
    ASSERT_EQ (first->getFactoryInfo (&firstInfo), kResultOk);
    ASSERT_EQ (second->getFactoryInfo (&secondInfo), kResultOk);
    EXPECT_EQ (std::memcmp (&firstInfo, &secondInfo, sizeof (PFactoryInfo)), 0);

    ASSERT_EQ (first->countClasses(), second->countClasses());

    for (int32 i = 0; i < first->countClasses(); ++i)
    {
        PClassInfo firstClass, secondClass;
        std::memset (&firstClass, 0x11, sizeof (firstClass));
        std::memset (&secondClass, 0x22, sizeof (secondClass));
        ASSERT_EQ (first->getClassInfo (i, &firstClass), kResultOk);
        ASSERT_EQ (second->getClassInfo (i, &secondClass), kResultOk);
        EXPECT_EQ (std::memcmp (&firstClass, &secondClass, sizeof (PClassInfo)), 0);
    }

    first->release();
    second->release();
}

TEST_F (FactoryTest, HostContextNeedsAHostApplication)
{
    auto factory3 = factoryAs<IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    HostMemoryStream notAHost;

    EXPECT_EQ (factory3->setHostContext (&host), kResultTrue);
    EXPECT_EQ (factory3->setHostContext (static_cast<IBStream*> (&notAHost)), kNotImplemented);
    EXPECT_EQ (factory3->setHostContext (nullptr), kNotImplemented);

    EXPECT_EQ (countReferences (host), 1u);
    EXPECT_EQ (notAHost.countReferences(), 1u);
}

TEST_F (FactoryTest, ReleasingTheFactoryReleasesItsHostApplication)
{
    auto factory3 = factoryAs<IPluginFactory3>();
    ASSERT_EQ (factory3->setHostContext (&host), kResultTrue);
    EXPECT_GT (countReferences (host), 1u);

    factory3 = nullptr;
    factory = nullptr;
    EXPECT_EQ (countReferences (host), 1u);
}

TEST_F (FactoryTest, CreateInstanceWithoutDestinationOrInterfaceIsRefused)
{
    const auto componentId = storedLayout (componentClassIdText);
    void* obj = reinterpret_cast<void*> (0x1);

    EXPECT_EQ (factory->createInstance (asTuid (componentId), Vst::IComponent::iid, nullptr), kInvalidArgument);
    EXPECT_EQ (factory->createInstance (asTuid (componentId), nullptr, &obj), kInvalidArgument);
    EXPECT_EQ (obj, nullptr);
}

//==============================================================================
struct CreateInstanceCase
{
    const char* name;
    const char* cid;
    const char* iid;
    tresult expectedResult;
};

std::ostream& operator<< (std::ostream& out, const CreateInstanceCase& testCase)
{
    return out << testCase.name;
}

class CreateInstanceTest : public FactoryTest
    , public testing::WithParamInterface<CreateInstanceCase>
{
};

TEST_P (CreateInstanceTest, AnswersAndFillsTheDestinationOnlyOnSuccess)
{
    const auto& testCase = GetParam();
    void* obj = reinterpret_cast<void*> (0x1);

    EXPECT_EQ (factory->createInstance (testCase.cid, testCase.iid, &obj), testCase.expectedResult);

    if (testCase.expectedResult != kResultOk)
    {
        EXPECT_EQ (obj, nullptr);
        return;
    }

    ASSERT_NE (obj, nullptr);
    auto* instance = static_cast<FUnknown*> (obj);
    EXPECT_EQ (countReferences (*instance), 1u);
    instance->release();
}

namespace
{
const auto componentCid = storedLayout (componentClassIdText);
const auto controllerCid = storedLayout (controllerClassIdText);
const auto unknownCid = []
{ auto id = componentCid; id[2] = 'X'; return id; }();
const char zeroIid[16] {};
}

INSTANTIATE_TEST_SUITE_P (Cases,
                          CreateInstanceTest,
                          testing::Values (CreateInstanceCase { "ComponentAsComponent", asTuid (componentCid), Vst::IComponent::iid, kResultOk },
                                           CreateInstanceCase { "ComponentAsAudioProcessor", asTuid (componentCid), Vst::IAudioProcessor::iid, kResultOk },
                                           CreateInstanceCase { "ComponentAsUnknown", asTuid (componentCid), FUnknown::iid, kResultOk },
                                           CreateInstanceCase { "ControllerAsController", asTuid (controllerCid), Vst::IEditController::iid, kResultOk },
                                           CreateInstanceCase { "ComponentAsController", asTuid (componentCid), Vst::IEditController::iid, kNoInterface },
                                           CreateInstanceCase { "ControllerAsComponent", asTuid (controllerCid), Vst::IComponent::iid, kNoInterface },
                                           CreateInstanceCase { "UnknownClass", asTuid (unknownCid), Vst::IComponent::iid, kNoInterface },
                                           CreateInstanceCase { "NullClass", nullptr, Vst::IComponent::iid, kInvalidArgument },
                                           CreateInstanceCase { "ZeroInterface", asTuid (componentCid), zeroIid, kInvalidArgument }),
                          [] (const auto& info)
                          { return std::string (info.param.name); });
