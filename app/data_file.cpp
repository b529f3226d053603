// The packed data file "quorvenix2.dat" and the extraction of one entry at a time.
#include "app/data_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/data_directory.h"
#include "app/game_log.h"

std::unique_ptr<CDataEntry> g_dataTable[DATA_BUCKET_COUNT];
FILE* g_dataFile = nullptr;
std::unique_ptr<CDataExtractor> g_dataExtractor;

namespace {

constexpr const char* PACK_PATH = "quorvenix2.dat";

// The bytes each type loses in the pack, put back around the entry.
const std::string PNG_HEAD("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00", 18);
const std::string PNG_TAIL("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
const std::string MIDI_HEAD("MThd\x00\x00\x00\x06\x00", 9);

// The 40-byte WAV head of an 8-bit mono 22,050 Hz file whose data chunk,
// length field included, is entrySize bytes.
std::string WavHead(int entrySize) {
    const uint32_t riffSize = static_cast<uint32_t>(entrySize) + 32u;
    std::string head("RIFF", 4);
    for (int shift = 0; shift < 32; shift += 8) head += static_cast<char>((riffSize >> shift) & 0xFF);
    head += std::string("WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x22\x56\x00\x00\x01\x00\x08\x00" "data", 32);
    return head;
}

int DetectDataType(const char* name) {
    if (std::strstr(name, ".png")) return DATA_TYPE_PNG;
    if (std::strstr(name, ".wav")) return DATA_TYPE_WAV;
    if (std::strstr(name, ".mid")) return DATA_TYPE_MIDI;
    if (std::strstr(name, ".dat")) return DATA_TYPE_DAT;
    return DATA_TYPE_NONE;
}

// The loose file of a logical name: the same relative path with slashes.
std::string LooseFilePath(const char* name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void ClearDataTable() {
    // Unlink chains one node at a time so long chains do not recurse deeply.
    for (auto& head : g_dataTable) {
        while (head) head = std::move(head->next);
    }
}

}  // namespace

unsigned int HashDataName(const char* name) {
    uint32_t sum = 0;
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(name); *byte; ++byte) sum += *byte * 3u;
    return sum % DATA_BUCKET_COUNT;
}

void AddDataEntry(int start, int end, const char* name, int type) {
    if (FindDataEntry(name)) return;
    auto entry = std::make_unique<CDataEntry>();
    entry->start = start;
    entry->end = end;
    entry->size = end - start + 1;
    entry->name = name;
    entry->type = type != DATA_TYPE_NONE ? type : DetectDataType(name);
    auto& bucket = g_dataTable[HashDataName(name)];
    entry->next = std::move(bucket);
    bucket = std::move(entry);
}

CDataEntry* FindDataEntry(const char* name) {
    for (CDataEntry* entry = g_dataTable[HashDataName(name)].get(); entry; entry = entry->next.get())
        if (entry->name == name) return entry;
    return nullptr;
}

void RegisterDataTable() {
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        AddDataEntry(row.start, row.end, row.name, DATA_TYPE_NONE);
    }
}

void OpenDataFile() {
    ClearDataTable();
    RegisterDataTable();
    g_dataExtractor.reset();
    if (g_dataFile) std::fclose(g_dataFile);
    g_dataFile = std::fopen(PACK_PATH, "rb");
    if (!g_dataFile) WriteGameLog(std::string(PACK_PATH) + " not found; loose data files are used");
}

void CloseDataFile() {
    ClearDataTable();
    g_dataExtractor.reset();
    if (g_dataFile) std::fclose(g_dataFile);
    g_dataFile = nullptr;
}

CDataExtractor::CDataExtractor(const char* name) {
    entry = FindDataEntry(name);
    path = LooseFilePath(name);
    if (!entry || entry->type == DATA_TYPE_NONE || !g_dataFile) {
        done = true;
        return;
    }
    // A memory file: nothing reaches the disk, and nothing outlives the
    // process even when it dies mid-load.
    memoryFd = memfd_create("qx-data-entry", MFD_CLOEXEC);
    const int writeFd = memoryFd >= 0 ? dup(memoryFd) : -1;
    out = writeFd >= 0 ? fdopen(writeFd, "wb") : nullptr;
    if (!out) {
        if (writeFd >= 0) close(writeFd);
        if (memoryFd >= 0) close(memoryFd);
        memoryFd = -1;
        WriteGameLog(std::string("no memory file for \"") + name + "\"; the loose file is used");
        done = true;
        return;
    }
    tempMade = true;
    path = "/proc/self/fd/" + std::to_string(memoryFd);
    switch (entry->type) {
    case DATA_TYPE_PNG:
        head = PNG_HEAD;
        tail = PNG_TAIL;
        break;
    case DATA_TYPE_WAV:
        head = WavHead(entry->size);
        break;
    case DATA_TYPE_MIDI:
        head = MIDI_HEAD;
        break;
    default:
        break;
    }
}

CDataExtractor::~CDataExtractor() {
    if (out) std::fclose(out);
    if (tempMade) close(memoryFd);
}

bool CDataExtractor::WriteTemplate(const std::string& bytes, int& budget) {
    const int count = std::min(budget, static_cast<int>(bytes.size()) - position);
    std::fwrite(bytes.data() + position, 1, static_cast<size_t>(count), out);
    position += count;
    budget -= count;
    return position == static_cast<int>(bytes.size());
}

bool CDataExtractor::CopyBody(int& budget) {
    if (std::fseek(g_dataFile, static_cast<long>(entry->start) + position, SEEK_SET) != 0) {
        FailToLooseFile("cannot seek the pack");
        return false;
    }
    char buffer[65536];
    while (budget > 0 && position < entry->size) {
        const int want = std::min({budget, entry->size - position, static_cast<int>(sizeof buffer)});
        const size_t got = std::fread(buffer, 1, static_cast<size_t>(want), g_dataFile);
        if (got != static_cast<size_t>(want)) {
            // A pack shorter than its directory: nothing partial may reach a loader.
            FailToLooseFile("the pack ends inside the entry");
            return false;
        }
        std::fwrite(buffer, 1, got, out);
        position += want;
        budget -= want;
    }
    return position >= entry->size;
}

bool CDataExtractor::Step(int n) {
    int budget = n;
    while (!done && budget > 0) {
        if (phase == 0) {
            if (!WriteTemplate(head, budget)) continue;
            phase = 1;
            position = 0;
        } else if (phase == 1) {
            if (!CopyBody(budget)) continue;
            phase = 2;
            position = 0;
        }
        if (phase == 2 && WriteTemplate(tail, budget)) Finish();
    }
    return done;
}

void CDataExtractor::Finish() {
    // Write errors surface when the buffered writer is flushed and closed.
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    std::fclose(out);
    out = nullptr;
    done = true;
    if (!written) FailToLooseFile("cannot write the memory file");
}

void CDataExtractor::FailToLooseFile(const char* why) {
    WriteGameLog("cannot restore \"" + entry->name + "\" from the pack: " + why);
    if (out) std::fclose(out);
    out = nullptr;
    if (tempMade) close(memoryFd);
    tempMade = false;
    memoryFd = -1;
    path = LooseFilePath(entry->name.c_str());
    done = true;
}

const char* ResolveDataPath(const char* name) {
    if (g_dataExtractor) return nullptr;
    g_dataExtractor = std::make_unique<CDataExtractor>(name);
    CDataExtractor& extractor = *g_dataExtractor;
    // The entry's size and 9999 more cover every head and tail in one step;
    // an extractor without an entry is done from the start.
    const CDataEntry* entry = FindDataEntry(name);
    const int budget = (entry ? std::max(entry->size, 0) : 0) + 9999;
    while (!extractor.Step(budget)) {
    }
    return extractor.GetPath();
}

void ReleaseDataPath() { g_dataExtractor.reset(); }
