// The packed data file "quorvenix2.dat" and the extraction of one entry at a time.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Entry types, detected from the name: which header template is put back.
constexpr int DATA_TYPE_NONE = 0;  // never extracted
constexpr int DATA_TYPE_PNG = 1;
constexpr int DATA_TYPE_WAV = 2;
constexpr int DATA_TYPE_MIDI = 3;
constexpr int DATA_TYPE_DAT = 4;

constexpr int DATA_BUCKET_COUNT = 200;

// One directory entry: pack bytes start..end (inclusive) hold `name` minus its header.
struct CDataEntry {
    int start = 0;
    int end = 0;
    int size = 0;  // end - start + 1
    std::string name;  // logical name, backslashes, exact case
    int type = DATA_TYPE_NONE;
    std::unique_ptr<CDataEntry> next;  // next entry in the same bucket
};

// The directory: bucket heads of singly linked chains.
extern std::unique_ptr<CDataEntry> g_dataTable[DATA_BUCKET_COUNT];
// The pack, open for binary reading between OpenDataFile and CloseDataFile.
extern FILE* g_dataFile;

// Sum of the name's bytes (unsigned) times 3, modulo the bucket count.
unsigned int HashDataName(const char* name);
// Adds an entry at the head of its bucket unless the name is there already;
// type 0 detects the type from the name.
void AddDataEntry(int start, int end, const char* name, int type);
// The entry of exactly this name (case-sensitive), or null.
CDataEntry* FindDataEntry(const char* name);
// Adds every row of the built-in directory in pack order.
void RegisterDataTable();
// Empties the directory, registers the built-in one and opens the pack.
void OpenDataFile();
// Deletes the directory and the extraction in use and closes the pack.
void CloseDataFile();

// The one extraction in use: the entry restored into a memory-backed file
// whose /proc/self/fd path a loader opens like any file.
class CDataExtractor {
public:
    explicit CDataExtractor(const char* name);
    ~CDataExtractor();
    CDataExtractor(const CDataExtractor&) = delete;
    CDataExtractor& operator=(const CDataExtractor&) = delete;

    // Handles up to n bytes of the restored file; returns done.
    bool Step(int n);
    const char* GetPath() const { return path.c_str(); }

private:
    CDataEntry* entry = nullptr;
    bool tempMade = false;  // a memory file was created and is released with us
    int memoryFd = -1;      // the memory file the path names
    std::string path;       // what the loader opens
    FILE* out = nullptr;    // writes into the memory file while the copy runs
    bool done = false;
    int phase = 0;          // 0 head, 1 body, 2 tail
    int position = 0;       // byte index within the phase
    std::string head;       // restored before the entry's bytes
    std::string tail;       // restored after them

    // Writes up to budget bytes of the phase's template; true when the phase is complete.
    bool WriteTemplate(const std::string& bytes, int& budget);
    // Copies up to budget bytes of the entry; true when the phase is complete.
    bool CopyBody(int& budget);
    // Closes the writer; the restored file is complete.
    void Finish();
    // Drops the memory file and hands the loader the loose file instead.
    void FailToLooseFile(const char* why);
};

extern std::unique_ptr<CDataExtractor> g_dataExtractor;

// The path a loader opens for a logical name, valid until ReleaseDataPath;
// null while another entry is out. When the name has no entry in the open
// pack the path is the loose file of that name (backslashes as slashes).
// The platform loaders reach these two through their data path hooks, which
// data_file.cpp installs when the program starts.
const char* ResolveDataPath(const char* name);
// Ends the extraction in use, if any, freeing its memory file.
void ReleaseDataPath();
