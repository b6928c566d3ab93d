#include "uMemoryStore.h"

#include "uRegistryRoutines.h"

std::array<TMemoryStores, MemoryStoreCount> MemoryStores;

namespace
{
QString section(int n)
{
    return QStringLiteral("\\Memory Stores\\%1").arg(n);
}
} // namespace

void ReadMemoryStores()
{
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        TMemoryStores& store = MemoryStores[size_t(n - 1)];
        store.Name = QStringLiteral("M%1").arg(n);
        RegistryRoutines.StringValue(section(n), QStringLiteral("Name"), store.Name, RegistryRead, true);
        store.Value = RegistryRoutines.FloatValue(section(n), QStringLiteral("Value"), 0.0, RegistryRead, true);
        store.Column = -1;
        store.Flags = 0;
    }
}

void WriteMemoryStores()
{
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        const TMemoryStores& store = MemoryStores[size_t(n - 1)];
        RegistryRoutines.FloatValue(section(n), QStringLiteral("Value"), store.Value, RegistryWrite, true);
        QString name = store.Name;
        RegistryRoutines.StringValue(section(n), QStringLiteral("Name"), name, RegistryWrite, true);
    }
}
