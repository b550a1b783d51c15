#pragma once

#include <functional>
#include <memory>

#include "analysis/tree/FileNode.h"

namespace tovrin {

// A sequence of tree nodes that is produced when it is walked: a list, or a lazily filtered view of
// another sequence. Walking runs the whole chain anew each time (a filtered view makes new folder
// nodes on every walk). A walk may stop early: the visitor returns false to stop.
class NodeSequence {
public:
    using Visitor = std::function<bool(const FileNodePtr&)>;
    using Producer = std::function<bool(const Visitor&)>;

    // The empty sequence.
    NodeSequence();
    // The nodes of a list, which the sequence keeps alive.
    static NodeSequence Of(std::shared_ptr<const FileNodeList> nodes);
    // The nodes a producer hands to the visitor; it returns false when the visitor stopped it.
    explicit NodeSequence(Producer producer) : producer_(std::move(producer)) {}

    // Visits the nodes in order; false when the visitor stopped the walk.
    bool Walk(const Visitor& visit) const { return producer_(visit); }

    // Walks the sequence once, into a list.
    FileNodeList ToList() const;

private:
    Producer producer_;
};

}  // namespace tovrin
