#pragma once
// A test whose memory stores start empty and are put back as they were afterwards.
#include "core/uMemoryStore.h"

#include <gtest/gtest.h>

#include <array>

class MemoryStoresSaved : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = MemoryStores;
        for (TMemoryStores& store : MemoryStores)
            store = TMemoryStores{};
    }
    void TearDown() override { MemoryStores = m_saved; }

private:
    std::array<TMemoryStores, MemoryStoreCount> m_saved;
};
