/*
 * A NodeSequence wraps a producer that feeds nodes to a visitor until the visitor returns false;
 * the producer returns false only when it was stopped that way.
 */
#include "analysis/tree/NodeSequence.h"

namespace tovrin {

// The empty sequence visits nothing and reports that it ran to the end.
NodeSequence::NodeSequence()
    : producer_([](const Visitor&) { return true; })
{
}

NodeSequence NodeSequence::Of(std::shared_ptr<const FileNodeList> nodes)
{
    return NodeSequence([nodes = std::move(nodes)](const Visitor& visit) {
        if (nodes) {
            for (const FileNodePtr& node : *nodes) {
                if (!visit(node))
                    return false;
            }
        }
        return true;
    });
}

FileNodeList NodeSequence::ToList() const
{
    FileNodeList list;
    Walk([&](const FileNodePtr& node) {
        list.push_back(node);
        return true;
    });
    return list;
}

}  // namespace tovrin
