#include "platform/LoadableModule.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{
Q_LOGGING_CATEGORY(lcTestModule, "zavo.test.module", QtWarningMsg)
} // namespace

// A module that is not there is reported once, and nothing of it is offered.
TEST(LoadableModule, AMissingModuleResolvesNothingAndSaysWhy)
{
    LoadableModule module("libzavo_no_such_module.so",
                          QStringLiteral("/nonexistent/libzavo_no_such_module.so"), "test module",
                          lcTestModule);
    EXPECT_EQ(module.resolve("zavoAnything"), nullptr);
    EXPECT_FALSE(module.loaded());
    EXPECT_TRUE(module.loadError().contains(QLatin1String("libzavo_no_such_module.so")));
}

// The serial module offers the device and the port list SerialPort asks it for.
TEST(LoadableModule, TheSerialModuleOffersTheDeviceAndThePortList)
{
    LoadableModule module("libzavo_serial.so", QStringLiteral(ZAVO_SERIAL_MODULE), "serial module",
                          lcTestModule);
    for (const char* entryPoint : {"zavoMakeSerialDevice", "zavoListSerialPorts"})
        EXPECT_NE(module.resolve(entryPoint), nullptr)
            << entryPoint << ": " << module.loadError().toStdString();
    EXPECT_TRUE(module.loaded());
    EXPECT_TRUE(module.loadError().isEmpty());
}

// The start-up thread loads a module without Qt; what it loaded is the copy a LoadableModule then uses.
TEST(LoadableModule, APreloadedModuleIsTheOneLoadedLater)
{
    ASSERT_TRUE(LoadableModule::preload("libzavo_udev.so", ZAVO_UDEV_MODULE));
    void* handle = ::dlopen(ZAVO_UDEV_MODULE, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    LoadableModule module("libzavo_udev.so", QStringLiteral(ZAVO_UDEV_MODULE), "udev module", lcTestModule);
    EXPECT_EQ(module.resolve("zavoMakeUdevEventSource"), ::dlsym(handle, "zavoMakeUdevEventSource"));
    ::dlclose(handle);
}

TEST(LoadableModule, AMissingModuleIsNotPreloaded)
{
    EXPECT_FALSE(
        LoadableModule::preload("libzavo_no_such_module.so", "/nonexistent/libzavo_no_such_module.so"));
    EXPECT_FALSE(LoadableModule::preload("libzavo_no_such_module.so", ""));
}
