/*
 * Runs the first run set-up on a registry that holds only the maker's key, or that key with values
 * already under it, and reads the results back. Missing values must be filled in and present ones
 * left alone, while the readers decide what counts as present.
 */
#include "app/first_run_setup.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// Members are built in this order, so the workplace exists before DefaultFile is called and is
// still there when the registry is destroyed.
struct MakerKey {
    TempWorkplace work;
    CRegistry registry{CRegistry::DefaultFile()};
    MakerKey() { registry.CreateKey(makerKeyPath); }
};

} // namespace

TEST(FirstRunSetup, WritesAFreshIdentifierAndTheTwoDefaultAddresses) {
    MakerKey maker;
    RunFirstRunSetup(maker.registry);

    const auto guid = maker.registry.GetValue(makerKeyPath, "GUID");
    ASSERT_TRUE(guid);
    EXPECT_EQ(guid->type, RegistryType::Binary);
    ASSERT_EQ(guid->data.size(), 16u);
    // The version digit 4 of a random UUID is in byte 7, not byte 6, because a Windows GUID stores
    // its third field with the low byte first.
    EXPECT_EQ(guid->data[7] >> 4, 4) << "a random identifier";
    // The top two bits of byte 8 are 10, the standard UUID variant, so the byte lies between 0x80
    // and 0xbf.
    EXPECT_EQ(guid->data[8] & 0xc0, 0x80);

    const auto servers = maker.registry.GetValue(makerKeyPath, "Update_Servers");
    ASSERT_TRUE(servers);
    EXPECT_EQ(servers->type, RegistryType::MultiText);
    const auto addresses = servers->AsMultiText();
    EXPECT_EQ(addresses, DefaultUpdateServers());
    ASSERT_EQ(addresses.size(), 2u);
    // Each of the two texts ends in a zero byte and one more closes the list, which makes 3.
    EXPECT_EQ(servers->data.size(), addresses[0].size() + addresses[1].size() + 3);
    for (const auto& address : addresses) {
        EXPECT_TRUE(address.starts_with("http://")) << address;
        EXPECT_TRUE(address.ends_with("/software/softwareupdates.xml")) << address;
    }
    EXPECT_NE(addresses[0], addresses[1]);
}

TEST(FirstRunSetup, KeepsValuesThatArePresent) {
    MakerKey maker;
    // Neither value has the form the set-up writes, three bytes instead of sixteen and a single
    // text instead of a list, yet both must survive.
    const auto guid = RegistryValue::FromBytes({1, 2, 3});
    const auto servers = RegistryValue::FromText("http://mirror.example/list.xml");
    maker.registry.SetValue(makerKeyPath, "GUID", guid);
    maker.registry.SetValue(makerKeyPath, "Update_Servers", servers);
    RunFirstRunSetup(maker.registry);
    EXPECT_EQ(maker.registry.GetValue(makerKeyPath, "GUID"), guid);
    EXPECT_EQ(maker.registry.GetValue(makerKeyPath, "Update_Servers"), servers);
}

TEST(FirstRunSetup, IdentifierIsPresentUpToSixteenBytes) {
    MakerKey maker;
    EXPECT_FALSE(ReadInstallGuid(maker.registry));
    // Even a value of no bytes counts as present; 17 is the first size refused.
    for (size_t size : {0u, 10u, 16u, 17u}) {
        maker.registry.SetValue(makerKeyPath, "GUID",
                                RegistryValue::FromBytes(std::vector<unsigned char>(size, 7)));
        EXPECT_EQ(ReadInstallGuid(maker.registry).has_value(), size <= 16) << size;
    }
}

TEST(FirstRunSetup, AListOfEmptyEntriesCountsAsMissing) {
    MakerKey maker;
    maker.registry.SetValue(makerKeyPath, "Update_Servers", RegistryValue::FromMultiText({"", ""}));
    EXPECT_TRUE(GetUpdateServers(maker.registry).empty());
    RunFirstRunSetup(maker.registry);
    EXPECT_EQ(GetUpdateServers(maker.registry), DefaultUpdateServers());
}

TEST(FirstRunSetup, IdentifiersDiffer) {
    const auto first = CreateInstallGuid();
    const auto second = CreateInstallGuid();
    // Stops here if either is empty, as the next line dereferences both.
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
}
