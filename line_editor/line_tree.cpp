/*
 * Keeps lines in a binary tree whose left-to-right order is the line order and whose parents have
 * priorities no lower than their children's, which keeps it shallow on average. Lines are found by
 * counting: a node holds the line count and byte sum of its subtree, so a change of links must be
 * followed by new sums from the bottom up. Building allocates the nodes; the other functions
 * relink or read them, and none here frees one.
 */
#include "line_editor/line_tree.h"

#include <utility>

namespace line_editor::line_tree {
namespace {

// Priorities need only be spread evenly; the same sequence every run keeps
// the editor's behaviour and speed repeatable.
uint32_t next_priority() {
    // The state must not start at zero: shifts and xors of zero give zero, and every priority
    // would be the same.
    static uint32_t state = 2463534242u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The children's sums must already be right. The children get their parent link here, but the
// node's own is left alone, so a caller that makes it a root clears that itself.
void update(LineNode* node) {
    node->count = 1 + count(node->left) + count(node->right);
    node->bytes = node->text.size() + 1 + bytes(node->left) + bytes(node->right);
    if (node->left) node->left->parent = node;
    if (node->right) node->right->parent = node;
}

// Counts and byte sums from the leaves up, without recursion.
void update_all(LineNode* tree) {
    std::vector<LineNode*> order;
    if (tree) order.push_back(tree);
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->left) order.push_back(order[i]->left);
        if (order[i]->right) order.push_back(order[i]->right);
    }
    for (auto node = order.rbegin(); node != order.rend(); ++node) update(*node);
}

// Turns `node` and its parent around, `node` above.
void rotate_up(LineNode* node) {
    LineNode* parent = node->parent;
    LineNode* grandparent = parent->parent;
    if (node == parent->left) {
        parent->left = node->right;
        node->right = parent;
    } else {
        parent->right = node->left;
        node->left = parent;
    }
    if (grandparent) (grandparent->left == parent ? grandparent->left : grandparent->right) = node;
    node->parent = grandparent;
    // The old parent is now the child, so its sums come first.
    update(parent);
    update(node);
}

}  // namespace

void take_out_one(LineNode*& root, LineNode* node) {
    // Down below its children until it has at most one, which takes its
    // place.
    while (node->left && node->right) {
        LineNode* up = node->left->priority > node->right->priority ? node->left : node->right;
        rotate_up(up);
        if (root == node) root = up;
    }
    LineNode* child = node->left ? node->left : node->right;
    LineNode* parent = node->parent;
    if (child) child->parent = parent;
    if (parent) {
        (parent->left == node ? parent->left : parent->right) = child;
    } else {
        root = child;
    }
    const size_t own = node->text.size() + 1;
    for (LineNode* above = parent; above; above = above->parent) {
        --above->count;
        above->bytes -= own;
    }
    // Leaves a tree of one node, as put_in_one expects.
    node->left = node->right = node->parent = nullptr;
    node->count = 1;
    node->bytes = own;
}

void put_in_one(LineNode*& root, int after, LineNode* node) {
    if (!root) {
        root = node;
        return;
    }
    // Down to where it goes as a leaf, counting it in on the way, then up
    // above every node of lower priority.
    for (LineNode* at = root;;) {
        ++at->count;
        at->bytes += node->bytes;
        // With 2 lines on the left, an `after` of 2 goes left and one of 3 goes right, where it
        // becomes 0.
        LineNode*& below = after <= count(at->left) ? at->left : at->right;
        // The addresses of the links are compared, as both links may be null.
        if (&below == &at->right) after -= count(at->left) + 1;
        if (!below) {
            below = node;
            node->parent = at;
            break;
        }
        at = below;
    }
    while (node->parent && node->priority > node->parent->priority) rotate_up(node);
    if (!node->parent) root = node;
}

// Each new line goes down the right edge of the tree so far, below every
// node of higher priority, taking the ones of lower priority as its left.
LineNode* build(const std::vector<std::string>& texts) {
    if (texts.size() == 1) {
        LineNode* node = new LineNode{texts.front()};
        node->priority = next_priority();
        node->bytes = node->text.size() + 1;
        return node;
    }
    // The path from the root along right links, highest priority first. With priorities 5, 3, 4,
    // the 4 pops the 3, takes it as its left child and hangs to the right of the 5.
    std::vector<LineNode*> right_edge;
    for (const std::string& text : texts) {
        LineNode* node = new LineNode{text};
        node->priority = next_priority();
        LineNode* last_popped = nullptr;
        while (!right_edge.empty() && right_edge.back()->priority < node->priority) {
            last_popped = right_edge.back();
            right_edge.pop_back();
        }
        node->left = last_popped;
        if (!right_edge.empty()) right_edge.back()->right = node;
        right_edge.push_back(node);
    }
    if (right_edge.empty()) return nullptr;
    LineNode* root = right_edge.front();
    update_all(root);
    root->parent = nullptr;
    return root;
}

void split(LineNode* tree, int lines, LineNode*& before, LineNode*& after) {
    if (!tree) {
        before = after = nullptr;
        return;
    }
    if (count(tree->left) >= lines) {
        split(tree->left, lines, before, tree->left);
        after = tree;
    } else {
        split(tree->right, lines - count(tree->left) - 1, tree->right, after);
        before = tree;
    }
    update(tree);
    // Both results are roots for now; the call one level up sets the link again when it hangs one
    // of them below its node.
    if (before) before->parent = nullptr;
    if (after) after->parent = nullptr;
}

LineNode* join(LineNode* before, LineNode* after) {
    if (!before || !after) {
        LineNode* tree = before ? before : after;
        if (tree) tree->parent = nullptr;
        return tree;
    }
    // The higher priority stays on top, and only the edge facing the other tree is merged further.
    if (before->priority > after->priority) {
        before->right = join(before->right, after);
        update(before);
        before->parent = nullptr;
        return before;
    }
    after->left = join(before, after->left);
    update(after);
    after->parent = nullptr;
    return after;
}

LineNode* at(LineNode* tree, int line) {
    while (tree) {
        const int before = count(tree->left);
        if (line <= before) {
            tree = tree->left;
        } else if (line == before + 1) {
            return tree;
        } else {
            line -= before + 1;
            tree = tree->right;
        }
    }
    return nullptr;
}

LineNode* swap_in(LineNode* root, LineNode* old, LineNode* fresh) {
    fresh->left = std::exchange(old->left, nullptr);
    fresh->right = std::exchange(old->right, nullptr);
    fresh->parent = std::exchange(old->parent, nullptr);
    // With the old priority the fresh node fits its place without rotations.
    fresh->priority = old->priority;
    if (LineNode* parent = fresh->parent) (parent->left == old ? parent->left : parent->right) = fresh;
    update(fresh);
    old->count = 1;
    old->bytes = old->text.size() + 1;
    // The old node's sum must be its own text alone by now, as the ancestors lose just that: "abc"
    // replaced by "a" takes 4 bytes off and adds 2.
    for (LineNode* above = fresh->parent; above; above = above->parent) {
        above->bytes = above->bytes - old->bytes + fresh->text.size() + 1;
    }
    return root == old ? fresh : root;
}

const LineNode* next(const LineNode* node) {
    if (node->right) {
        node = node->right;
        while (node->left) node = node->left;
        return node;
    }
    while (node->parent && node == node->parent->right) node = node->parent;
    // Null after the last line, as the climb then ends at the root.
    return node->parent;
}

void texts_of(const LineNode* tree, std::vector<std::string>& texts) {
    if (!tree) return;
    texts_of(tree->left, texts);
    texts.push_back(tree->text);
    texts_of(tree->right, texts);
}

int number_of(const LineNode* node, const LineNode*& root) {
    int number = count(node->left) + 1;
    for (; node->parent; node = node->parent) {
        // Coming up from the right, the parent and its left subtree lie before the line; from the
        // left, nothing does.
        if (node == node->parent->right) number += count(node->parent->left) + 1;
    }
    root = node;
    return number;
}

}  // namespace line_editor::line_tree
