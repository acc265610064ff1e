// The settings file and the registry file: reading any text, then writing to it, keeps to the
// readers' promises (a read value is returned as written; a bad registry file is refused).
#include "fuzz/fuzz_folder.h"
#include "platform/ini_profile.h"
#include "platform/registry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    const CIniProfile ini(WriteFuzzFile("settings.ini", text));
    ini.Read("Domvik", "UnitSystem");
    ini.Read("Recent File List", "File1");
    if (ini.Write("Domvik", "CurrentDb", "/home/user/house.db") &&
        ini.Read("domvik", "currentdb") != "/home/user/house.db")
        std::abort();
    ini.DeleteKey("Settings", "PreviewPages");
    ini.DeleteSection("Recent File List");

    const CRegistry registry(WriteFuzzFile("registry.ini", text));
    try {
        registry.KeyExists("Software\\KOVA\\Domvik");
        registry.GetValue("Software\\KOVA\\Domvik\\Settings", "DOE2Directory");
        registry.SetValue("Software\\KOVA\\Domvik", "Fuzz", RegistryValue::FromText("value"));
        if (registry.GetValue("Software\\KOVA\\Domvik", "Fuzz") != RegistryValue::FromText("value"))
            std::abort();
    } catch (const CRegistryError&) {
    }
    return 0;
}
