/*
 * Checks the module's exported entry points and its plugin factory against a fixed class table of
 * component, controller and the framework's compatibility class. FactoryTest loads the module and
 * takes a factory from it in SetUp. Tests reach IPluginFactory2 and IPluginFactory3 through
 * factoryAs, and parameterised suites walk the class-table rows and the createInstance cases.
 * Output structs are pre-filled with a byte pattern (0x55, or 0x11 and 0x22) so a test can see
 * which bytes the factory wrote or left alone. Reference counts are read with countReferences, so
 * each test releases every reference it takes.
 */
#include "HostApplication.h"
#include "HostMemoryStream.h"
#include "Vst3TestSupport.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/iplugincompatibility.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>

#include <cstring>

namespace
{
// The module's class table. The framework adds a third class, its
// "Plugin Compatibility Class", after the component and the controller.
constexpr Steinberg::int32 componentIndex = 0;
constexpr Steinberg::int32 controllerIndex = 1;
constexpr Steinberg::int32 compatibilityIndex = 2;
// Also serves as the first index past the end of the table in the out-of-range test.
constexpr Steinberg::int32 numClasses = 3;

// The SDK bundled with the framework reports itself as 3.7.12.
constexpr const char* sdkVersionText = "VST 3.7.12";

class FactoryTest : public testing::Test
{
protected:
    // The ASSERTs stop the test before factory is used when loading failed; the module's load
    // error is streamed into the failure message.
    void SetUp() override
    {
        ASSERT_TRUE (vst3test::getModuleUnderTest().isLoaded()) << vst3test::getModuleUnderTest().getLoadError();
        factory = vst3test::getModuleUnderTest().getFactory();
        ASSERT_NE (factory, nullptr);
    }

    // queryInterface adds a reference on success, so owned adopts it without adding another, and
    // the returned IPtr releases it when it goes out of scope. On any other result the IPtr is
    // empty, which the callers' ASSERT_NE checks catch.
    template <typename Interface>
    Steinberg::IPtr<Interface> factoryAs() const
    {
        Interface* result = nullptr;

        if (factory->queryInterface (Interface::iid, reinterpret_cast<void**> (&result)) != Steinberg::kResultOk)
            return {};

        return Steinberg::owned (result);
    }

    // Declared first, so that it outlives every factory that keeps it.
    HostApplication host;
    // Holds one reference to the factory; ReleasingTheFactoryReleasesItsHostApplication sets it to
    // nullptr to release the factory before the fixture ends.
    Steinberg::IPtr<Steinberg::IPluginFactory> factory;
};

// addRef returns the new count, so subtracting one gives the count before the call; with a single
// owner, addRef returns 2 and the result is 1. The object must already hold a reference, or the
// release would destroy it.
Steinberg::uint32 countReferences (Steinberg::FUnknown& object)
{
    const auto count = object.addRef() - 1;
    object.release();
    return count;
}
}

//==============================================================================
TEST (Vst3ModuleExports, AreTheLinuxEntryPointsAndTheFactory)
{
    auto& module = vst3test::getModuleUnderTest();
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
    auto& module = vst3test::getModuleUnderTest();
    ASSERT_TRUE (module.isLoaded()) << module.getLoadError();

    // Three entries followed by three exits; each call must answer true, and afterwards the module
    // must still hand out a factory that counts all three classes.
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
    Steinberg::PFactoryInfo info;
    // The fill pattern makes the zero-padding checks below fail if getFactoryInfo writes only the
    // text and leaves the rest of a field untouched.
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory->getFactoryInfo (&info), Steinberg::kResultOk);

    EXPECT_EQ (vst3test::textOf (info.vendor, Steinberg::PFactoryInfo::kNameSize), "KALVE-AUDIO");
    EXPECT_EQ (vst3test::textOf (info.url, Steinberg::PFactoryInfo::kURLSize), vst3test::expectedWebsite());
    EXPECT_EQ (vst3test::textOf (info.email, Steinberg::PFactoryInfo::kEmailSize), vst3test::expectedSupportEmail());
    EXPECT_EQ (info.flags, Steinberg::PFactoryInfo::kUnicode);
    // Pins the numeric value as well as the SDK constant, so a change to either shows up.
    EXPECT_EQ (info.flags, 16);

    // Each check is given the full field size, so it covers every byte after the text.
    EXPECT_TRUE (vst3test::isZeroPadded (info.vendor, Steinberg::PFactoryInfo::kNameSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.url, Steinberg::PFactoryInfo::kURLSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.email, Steinberg::PFactoryInfo::kEmailSize));
}

TEST_F (FactoryTest, NullDestinationsAreRefused)
{
    // Both extended interfaces are fetched first so each getter is called through the interface
    // that declares it.
    auto factory2 = factoryAs<Steinberg::IPluginFactory2>();
    auto factory3 = factoryAs<Steinberg::IPluginFactory3>();
    ASSERT_NE (factory2, nullptr);
    ASSERT_NE (factory3, nullptr);

    // Every info getter must refuse a null destination with kInvalidArgument instead of writing
    // through it.
    EXPECT_EQ (factory->getFactoryInfo (nullptr), Steinberg::kInvalidArgument);
    EXPECT_EQ (factory->getClassInfo (componentIndex, nullptr), Steinberg::kInvalidArgument);
    EXPECT_EQ (factory2->getClassInfo2 (componentIndex, nullptr), Steinberg::kInvalidArgument);
    EXPECT_EQ (factory3->getClassInfoUnicode (componentIndex, nullptr), Steinberg::kInvalidArgument);
}

TEST_F (FactoryTest, CountsTheComponentTheControllerAndTheFrameworksCompatibilityClass)
{
    EXPECT_EQ (factory->countClasses(), numClasses);
}

TEST_F (FactoryTest, IndicesOutsideTheClassTableAreRefused)
{
    auto factory3 = factoryAs<Steinberg::IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    // Covers a negative index, the first index past the end and a far one. Only info is
    // pre-filled; info2 and infoW are checked by return code alone.
    for (const auto index : { Steinberg::int32 (-1), numClasses, Steinberg::int32 (1000) })
    {
        Steinberg::PClassInfo info;
        Steinberg::PClassInfo2 info2;
        Steinberg::PClassInfoW infoW;
        std::memset (&info, 0x55, sizeof (info));

        EXPECT_EQ (factory->getClassInfo (index, &info), Steinberg::kInvalidArgument) << index;
        EXPECT_EQ (factory3->getClassInfo2 (index, &info2), Steinberg::kInvalidArgument) << index;
        EXPECT_EQ (factory3->getClassInfoUnicode (index, &infoW), Steinberg::kInvalidArgument) << index;
        // The first cid byte still holding the fill shows getClassInfo rejected the index before
        // writing anything.
        EXPECT_EQ (info.cid[0], 0x55) << "nothing is written";
    }
}

//==============================================================================
struct ClassEntryCase
{
    // One row of the class table: its index, the class ID in text order, and the category and
    // subcategories that row must report.
    Steinberg::int32 index;
    // Kept in text order; the tests convert it with storedLayout before comparing it with the cid
    // the factory reports.
    vst3test::ClassId classIdText;
    const char* category;
    const char* subCategories;
};

std::ostream& operator<< (std::ostream& out, const ClassEntryCase& testCase)
{
    // Lets gtest failure messages name the row by its index.
    return out << "class " << testCase.index;
}

class ClassEntryTest : public FactoryTest
    , public testing::WithParamInterface<ClassEntryCase>
{
};

TEST_P (ClassEntryTest, Info2CarriesTheIdentityWithZeroPaddedTexts)
{
    const auto& expected = GetParam();
    auto factory2 = factoryAs<Steinberg::IPluginFactory2>();
    ASSERT_NE (factory2, nullptr);

    Steinberg::PClassInfo2 info;
    std::memset (&info, 0x55, sizeof (info));
    // The factory reports cid in stored layout, so the expected text-order ID is converted with
    // storedLayout before the comparison below.
    ASSERT_EQ (factory2->getClassInfo2 (expected.index, &info), Steinberg::kResultOk);

    EXPECT_EQ (vst3test::toClassId (info.cid), vst3test::storedLayout (expected.classIdText));
    EXPECT_EQ (info.cardinality, Steinberg::PClassInfo::kManyInstances);
    // Pins kManyInstances to its numeric value too.
    EXPECT_EQ (info.cardinality, 0x7FFFFFFF);
    EXPECT_EQ (vst3test::textOf (info.category, Steinberg::PClassInfo::kCategorySize), expected.category);
    EXPECT_EQ (vst3test::textOf (info.name, Steinberg::PClassInfo::kNameSize), "Orvane");
    // No class in the table sets any class flag.
    EXPECT_EQ (info.classFlags, 0u);
    EXPECT_EQ (vst3test::textOf (info.subCategories, Steinberg::PClassInfo2::kSubCategoriesSize), expected.subCategories);
    EXPECT_EQ (vst3test::textOf (info.vendor, Steinberg::PClassInfo2::kVendorSize), "KALVE-AUDIO");
    EXPECT_EQ (vst3test::textOf (info.version, Steinberg::PClassInfo2::kVersionSize), "2.5.5");
    EXPECT_EQ (vst3test::textOf (info.sdkVersion, Steinberg::PClassInfo2::kVersionSize), sdkVersionText);

    EXPECT_TRUE (vst3test::isZeroPadded (info.category, Steinberg::PClassInfo::kCategorySize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.name, Steinberg::PClassInfo::kNameSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.subCategories, Steinberg::PClassInfo2::kSubCategoriesSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.vendor, Steinberg::PClassInfo2::kVendorSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.version, Steinberg::PClassInfo2::kVersionSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.sdkVersion, Steinberg::PClassInfo2::kVersionSize));
}

TEST_P (ClassEntryTest, InfoIsTheFirstFourFieldsOfInfo2)
{
    const auto& expected = GetParam();
    auto factory2 = factoryAs<Steinberg::IPluginFactory2>();
    ASSERT_NE (factory2, nullptr);

    Steinberg::PClassInfo info;
    Steinberg::PClassInfo2 info2;
    // memcmp below covers the whole category and name arrays, so both getters must agree on the
    // padding after the text as well as on the text.
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory->getClassInfo (expected.index, &info), Steinberg::kResultOk);
    ASSERT_EQ (factory2->getClassInfo2 (expected.index, &info2), Steinberg::kResultOk);

    EXPECT_EQ (vst3test::toClassId (info.cid), vst3test::toClassId (info2.cid));
    EXPECT_EQ (info.cardinality, info2.cardinality);
    EXPECT_EQ (std::memcmp (info.category, info2.category, sizeof (info.category)), 0);
    EXPECT_EQ (std::memcmp (info.name, info2.name, sizeof (info.name)), 0);
}

// The Unicode entry widens name, vendor, version and sdkVersion to 16-bit text while category and
// subCategories stay 8-bit; each textOf call gets the size of its field.
TEST_P (ClassEntryTest, UnicodeInfoWidensTheNamesAndKeepsTheCategories)
{
    const auto& expected = GetParam();
    auto factory3 = factoryAs<Steinberg::IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    Steinberg::PClassInfoW info;
    std::memset (&info, 0x55, sizeof (info));
    ASSERT_EQ (factory3->getClassInfoUnicode (expected.index, &info), Steinberg::kResultOk);

    EXPECT_EQ (vst3test::toClassId (info.cid), vst3test::storedLayout (expected.classIdText));
    EXPECT_EQ (info.cardinality, Steinberg::PClassInfo::kManyInstances);
    EXPECT_EQ (vst3test::textOf (info.category, Steinberg::PClassInfo::kCategorySize), expected.category);
    EXPECT_EQ (info.classFlags, 0u);
    EXPECT_EQ (vst3test::textOf (info.subCategories, Steinberg::PClassInfoW::kSubCategoriesSize), expected.subCategories);

    // PClassInfoW sizes its name with PClassInfo::kNameSize.
    EXPECT_EQ (vst3test::textOf (info.name, Steinberg::PClassInfo::kNameSize), "Orvane");
    EXPECT_EQ (vst3test::textOf (info.vendor, Steinberg::PClassInfoW::kVendorSize), "KALVE-AUDIO");
    EXPECT_EQ (vst3test::textOf (info.version, Steinberg::PClassInfoW::kVersionSize), "2.5.5");
    EXPECT_EQ (vst3test::textOf (info.sdkVersion, Steinberg::PClassInfoW::kVersionSize), sdkVersionText);

    // Only the widened fields are checked for padding here.
    EXPECT_TRUE (vst3test::isZeroPadded (info.name, Steinberg::PClassInfo::kNameSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.vendor, Steinberg::PClassInfoW::kVendorSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.version, Steinberg::PClassInfoW::kVersionSize));
    EXPECT_TRUE (vst3test::isZeroPadded (info.sdkVersion, Steinberg::PClassInfoW::kVersionSize));
}

// One row per class-table index; the compatibility class has empty subcategories, and each
// instance is named by its index.
INSTANTIATE_TEST_SUITE_P (Classes,
                          ClassEntryTest,
                          testing::Values (ClassEntryCase { componentIndex, vst3test::componentClassIdText, "Audio Module Class", "Fx" },
                                           ClassEntryCase { controllerIndex, vst3test::controllerClassIdText, "Component Controller Class", "Fx" },
                                           ClassEntryCase { compatibilityIndex, vst3test::compatibilityClassIdText, "Plugin Compatibility Class", "" }),
                          [] (const auto& info)
                          { return std::to_string (info.param.index); });

//==============================================================================
TEST_F (FactoryTest, ClassIdsFollowTheVst2ReplacementRule)
{
    // Zero-initialised rather than pre-filled, since only the cid is read.
    Steinberg::PClassInfo componentInfo {};
    Steinberg::PClassInfo controllerInfo {};
    ASSERT_EQ (factory->getClassInfo (componentIndex, &componentInfo), Steinberg::kResultOk);
    ASSERT_EQ (factory->getClassInfo (controllerIndex, &controllerInfo), Steinberg::kResultOk);

    // storedLayout swaps the same bytes either way, so it also turns a stored
    // ID back into text order.
    const auto storedComponentId = vst3test::toClassId (componentInfo.cid);
    const auto componentId = vst3test::storedLayout (storedComponentId);
    const auto controllerId = vst3test::storedLayout (vst3test::toClassId (controllerInfo.cid));

    // 'V' 'S', then 'T' for the component or 'E' for the controller, the VST2
    // unique ID 'Mzae', and the lower-cased name.
    EXPECT_EQ (componentId[2], 'T');
    EXPECT_EQ (controllerId[2], 'E');

    // Holds 1 at each byte where the two IDs differ; comparing with {0, 0, 1} (the rest zero)
    // requires them to differ at byte 2 and nowhere else.
    vst3test::ClassId differing {};

    for (size_t i = 0; i < differing.size(); ++i)
        differing[i] = componentId[i] == controllerId[i] ? 0 : 1;

    EXPECT_EQ (differing, (vst3test::ClassId { 0, 0, 1 }));

#if ! COM_COMPATIBLE
    // Without COM_COMPATIBLE, storedLayout must leave this ID unchanged, so the stored and text
    // orders are the same bytes.
    EXPECT_EQ (storedComponentId, componentId);
#endif
}

TEST_F (FactoryTest, ComponentNamesTheControllerClass)
{
    // The temporary IPtr from factoryAs drops its IPluginFactory3 reference at the end of this
    // statement, while the fixture keeps holding the factory.
    factoryAs<Steinberg::IPluginFactory3>()->setHostContext (&host);

    Steinberg::Vst::IComponent* component = nullptr;
    // On success component holds one reference, which the test releases at the end.
    ASSERT_EQ (factory->createInstance (vst3test::asTuid (vst3test::storedLayout (vst3test::componentClassIdText)), Steinberg::Vst::IComponent::iid, reinterpret_cast<void**> (&component)), Steinberg::kResultOk);
    ASSERT_NE (component, nullptr);

    Steinberg::TUID controllerId;
    // The fill shows whether getControllerClassId wrote all 16 bytes of the ID.
    std::memset (controllerId, 0x55, sizeof (controllerId));
    EXPECT_EQ (component->getControllerClassId (controllerId), Steinberg::kResultOk);
    EXPECT_EQ (vst3test::toClassId (controllerId), vst3test::storedLayout (vst3test::controllerClassIdText));

    component->release();
}

TEST_F (FactoryTest, ComponentAnswersThePrivateProcessorInterface)
{
    Steinberg::Vst::IComponent* component = nullptr;
    ASSERT_EQ (factory->createInstance (vst3test::asTuid (vst3test::storedLayout (vst3test::componentClassIdText)), Steinberg::Vst::IComponent::iid, reinterpret_cast<void**> (&component)), Steinberg::kResultOk);
    ASSERT_NE (component, nullptr);

    Steinberg::FUnknown* bridge = nullptr;
    // A successful query adds a reference, released just below.
    EXPECT_EQ (component->queryInterface (vst3test::asTuid (vst3test::storedLayout (vst3test::processorInterfaceIdText)), reinterpret_cast<void**> (&bridge)), Steinberg::kResultOk);
    EXPECT_NE (bridge, nullptr);

    if (bridge != nullptr)
        bridge->release();

    // Flips the lowest bit of the last byte, giving an ID one bit away from the processor
    // interface's; the component must refuse it and leave the destination null.
    auto otherId = vst3test::storedLayout (vst3test::processorInterfaceIdText);
    otherId[15] ^= 1;
    Steinberg::FUnknown* none = nullptr;
    EXPECT_NE (component->queryInterface (vst3test::asTuid (otherId), reinterpret_cast<void**> (&none)), Steinberg::kResultOk);
    EXPECT_EQ (none, nullptr);

    component->release();
}

TEST_F (FactoryTest, CompatibilityClassListsNoOlderClasses)
{
    Steinberg::IPluginCompatibility* compatibility = nullptr;
    ASSERT_EQ (factory->createInstance (vst3test::asTuid (vst3test::storedLayout (vst3test::compatibilityClassIdText)), Steinberg::IPluginCompatibility::iid, reinterpret_cast<void**> (&compatibility)), Steinberg::kResultOk);
    ASSERT_NE (compatibility, nullptr);

    // The framework lists compatible classes only when the processor offers
    // VST3 client extensions, which this processor does not; VST2 states are
    // accepted all the same (the state tests show it).
    HostMemoryStream json;
    // getCompatibilityJSON writes into the memory stream; its bytes are read back as text and must
    // be the empty JSON array.
    EXPECT_EQ (compatibility->getCompatibilityJSON (&json), Steinberg::kResultOk);
    EXPECT_EQ (std::string (json.getData().begin(), json.getData().end()), "[]");

    compatibility->release();
}

//==============================================================================
TEST_F (FactoryTest, AnswersItsOwnInterfacesWithItself)
{
    // Each of the four interface IDs must hand back the factory object itself, and each query's
    // added reference is released at once so the fixture's count is unchanged.
    for (const auto* iid : { Steinberg::IPluginFactory3::iid.toTUID(), Steinberg::IPluginFactory2::iid.toTUID(), Steinberg::IPluginFactory::iid.toTUID(), Steinberg::FUnknown::iid.toTUID() })
    {
        void* obj = nullptr;
        ASSERT_EQ (factory->queryInterface (iid, &obj), Steinberg::kResultOk);
        EXPECT_EQ (static_cast<Steinberg::FUnknown*> (static_cast<Steinberg::IPluginFactory*> (obj)), static_cast<Steinberg::FUnknown*> (factory.get()));
        static_cast<Steinberg::IPluginFactory*> (obj)->release();
    }
}

TEST_F (FactoryTest, AnswersOtherInterfacesWithNothing)
{
    // Starts non-null, so the check below proves the factory clears the destination when it
    // refuses.
    void* obj = reinterpret_cast<void*> (0x1);
    EXPECT_EQ (factory->queryInterface (Steinberg::Vst::IComponent::iid, &obj), Steinberg::kNotImplemented);
    EXPECT_EQ (obj, nullptr);
}

TEST_F (FactoryTest, TwoCallsGiveTwoFactoriesWithOneReferenceEachAndTheSameInformation)
{
    // Bypasses the fixture; each call must return a new object holding exactly one reference,
    // which the test owns and releases at the end.
    auto* first = vst3test::getModuleUnderTest().callGetPluginFactory();
    auto* second = vst3test::getModuleUnderTest().callGetPluginFactory();
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    EXPECT_NE (first, second);
    EXPECT_EQ (countReferences (*first), 1u);
    EXPECT_EQ (countReferences (*second), 1u);

    Steinberg::PFactoryInfo firstInfo, secondInfo;
    // Different fill patterns mean the memcmp below passes only if both factories write every byte
    // alike, padding included; a byte left unwritten would hold 0x11 in one struct and 0x22 in the
    // other.
    std::memset (&firstInfo, 0x11, sizeof (firstInfo));
    std::memset (&secondInfo, 0x22, sizeof (secondInfo));
    ASSERT_EQ (first->getFactoryInfo (&firstInfo), Steinberg::kResultOk);
    ASSERT_EQ (second->getFactoryInfo (&secondInfo), Steinberg::kResultOk);
    EXPECT_EQ (std::memcmp (&firstInfo, &secondInfo, sizeof (Steinberg::PFactoryInfo)), 0);

    ASSERT_EQ (first->countClasses(), second->countClasses());

    // Each class entry is compared the same way.
    for (Steinberg::int32 i = 0; i < first->countClasses(); ++i)
    {
        Steinberg::PClassInfo firstClass, secondClass;
        std::memset (&firstClass, 0x11, sizeof (firstClass));
        std::memset (&secondClass, 0x22, sizeof (secondClass));
        ASSERT_EQ (first->getClassInfo (i, &firstClass), Steinberg::kResultOk);
        ASSERT_EQ (second->getClassInfo (i, &secondClass), Steinberg::kResultOk);
        EXPECT_EQ (std::memcmp (&firstClass, &secondClass, sizeof (Steinberg::PClassInfo)), 0);
    }

    first->release();
    second->release();
}

TEST_F (FactoryTest, HostContextNeedsAHostApplication)
{
    auto factory3 = factoryAs<Steinberg::IPluginFactory3>();
    ASSERT_NE (factory3, nullptr);

    HostMemoryStream notAHost;

    // Only a host application is accepted; a stream or null gets kNotImplemented.
    EXPECT_EQ (factory3->setHostContext (&host), Steinberg::kResultTrue);
    EXPECT_EQ (factory3->setHostContext (static_cast<Steinberg::IBStream*> (&notAHost)), Steinberg::kNotImplemented);
    EXPECT_EQ (factory3->setHostContext (nullptr), Steinberg::kNotImplemented);

    // The refused calls must leave the factory holding no reference to host, so a refused context
    // also drops the one set before, and notAHost must keep no extra reference.
    EXPECT_EQ (countReferences (host), 1u);
    EXPECT_EQ (notAHost.countReferences(), 1u);
}

TEST_F (FactoryTest, ReleasingTheFactoryReleasesItsHostApplication)
{
    auto factory3 = factoryAs<Steinberg::IPluginFactory3>();
    ASSERT_EQ (factory3->setHostContext (&host), Steinberg::kResultTrue);
    // Once set, the factory holds at least one reference to host beyond the fixture's.
    EXPECT_GT (countReferences (host), 1u);

    // Both IPtrs are cleared, factory3 first; destroying the factory must release host, bringing
    // its count back to one.
    factory3 = nullptr;
    factory = nullptr;
    EXPECT_EQ (countReferences (host), 1u);
}

TEST_F (FactoryTest, CreateInstanceWithoutDestinationOrInterfaceIsRefused)
{
    const auto componentId = vst3test::storedLayout (vst3test::componentClassIdText);
    // Starts non-null, so the final check shows the null-interface call cleared it.
    void* obj = reinterpret_cast<void*> (0x1);

    EXPECT_EQ (factory->createInstance (vst3test::asTuid (componentId), Steinberg::Vst::IComponent::iid, nullptr), Steinberg::kInvalidArgument);
    EXPECT_EQ (factory->createInstance (vst3test::asTuid (componentId), nullptr, &obj), Steinberg::kInvalidArgument);
    EXPECT_EQ (obj, nullptr);
}

//==============================================================================
struct CreateInstanceCase
{
    // Also used as the test name; cid and iid point to 16-byte IDs and either may be null.
    const char* name;
    const char* cid;
    const char* iid;
    Steinberg::tresult expectedResult;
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
    // Starts non-null, so failure cases prove createInstance nulls the destination.
    void* obj = reinterpret_cast<void*> (0x1);

    EXPECT_EQ (factory->createInstance (testCase.cid, testCase.iid, &obj), testCase.expectedResult);

    if (testCase.expectedResult != Steinberg::kResultOk)
    {
        EXPECT_EQ (obj, nullptr);
        return;
    }

    ASSERT_NE (obj, nullptr);
    auto* instance = static_cast<Steinberg::FUnknown*> (obj);
    // The new instance must carry exactly the one reference handed to the caller.
    EXPECT_EQ (countReferences (*instance), 1u);
    instance->release();
}

namespace
{
// Built at namespace scope, in order, before the case table below takes IDs from them through
// asTuid.
const auto componentCid = vst3test::storedLayout (vst3test::componentClassIdText);
const auto controllerCid = vst3test::storedLayout (vst3test::controllerClassIdText);
// Differs from the component's stored ID in one byte and matches no class in the table, so
// createInstance must answer kNoInterface.
const auto unknownCid = []
{ auto id = componentCid; id[2] = 'X'; return id; }();
const char zeroIid[16] {};
}

// Cross-class requests and an unknown class give kNoInterface, null arguments kInvalidArgument;
// each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P (Cases,
                          CreateInstanceTest,
                          testing::Values (CreateInstanceCase { "ComponentAsComponent", vst3test::asTuid (componentCid), Steinberg::Vst::IComponent::iid, Steinberg::kResultOk },
                                           CreateInstanceCase { "ComponentAsAudioProcessor", vst3test::asTuid (componentCid), Steinberg::Vst::IAudioProcessor::iid, Steinberg::kResultOk },
                                           CreateInstanceCase { "ComponentAsUnknown", vst3test::asTuid (componentCid), Steinberg::FUnknown::iid, Steinberg::kResultOk },
                                           CreateInstanceCase { "ControllerAsController", vst3test::asTuid (controllerCid), Steinberg::Vst::IEditController::iid, Steinberg::kResultOk },
                                           CreateInstanceCase { "ComponentAsController", vst3test::asTuid (componentCid), Steinberg::Vst::IEditController::iid, Steinberg::kNoInterface },
                                           CreateInstanceCase { "ControllerAsComponent", vst3test::asTuid (controllerCid), Steinberg::Vst::IComponent::iid, Steinberg::kNoInterface },
                                           CreateInstanceCase { "UnknownClass", vst3test::asTuid (unknownCid), Steinberg::Vst::IComponent::iid, Steinberg::kNoInterface },
                                           CreateInstanceCase { "NullClass", nullptr, Steinberg::Vst::IComponent::iid, Steinberg::kInvalidArgument },
                                           CreateInstanceCase { "ZeroInterface", vst3test::asTuid (componentCid), zeroIid, Steinberg::kInvalidArgument }),
                          [] (const auto& info)
                          { return std::string (info.param.name); });
