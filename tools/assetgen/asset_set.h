// The data files assetgen makes, by logical name, before they are written out.
#pragma once

#include <map>
#include <string>

#include "tools/common/file_io.h"

namespace tools {

class AssetSet {
public:
    // Records a file; a name given twice is an authoring fault, listed in duplicates().
    void Add(const std::string& name, Bytes bytes) {
        if (!files_.emplace(name, std::move(bytes)).second) duplicates_.push_back(name);
    }
    void Fail(const std::string& why) { failures_.push_back(why); }

    const std::map<std::string, Bytes>& files() const { return files_; }
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    std::map<std::string, Bytes> files_;
    std::vector<std::string> duplicates_;
    std::vector<std::string> failures_;
};

}  // namespace tools
