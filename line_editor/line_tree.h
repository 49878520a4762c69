#pragma once
// The buffer's lines as a tree kept in line order (a treap with subtree
// counts), so that finding a line by its number, finding the number of a
// line, and cutting out or putting in a run of lines anywhere each cost the
// logarithm of the buffer's length, plus the lines put in or freed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace line_editor {

struct LineNode {
    std::string text;
    LineNode* left = nullptr;
    LineNode* right = nullptr;
    LineNode* parent = nullptr;
    uint32_t priority = 0;
    int count = 1;       // lines in the subtree
    size_t bytes = 0;    // their text, each with a line end
    int marks = 0;       // how many marks are set on this line
};

namespace line_tree {

inline int count(const LineNode* tree) { return tree ? tree->count : 0; }
inline size_t bytes(const LineNode* tree) { return tree ? tree->bytes : 0; }

// A tree of `texts` in their order, built in one pass.
LineNode* build(const std::vector<std::string>& texts);
// The first `lines` lines of `tree` and the rest, as two trees.
void split(LineNode* tree, int lines, LineNode*& before, LineNode*& after);
// `before`'s lines, then `after`'s.
LineNode* join(LineNode* before, LineNode* after);
// One line alone taken out of the tree `root`, or put in after line
// `after` of it: cheaper than cutting the tree and joining it again.
void take_out_one(LineNode*& root, LineNode* node);
void put_in_one(LineNode*& root, int after, LineNode* node);
// Line `line` (from 1) of `tree`.
LineNode* at(LineNode* tree, int line);
// Puts `fresh` (a single node) where `old` is, in the tree whose root is
// `root`, and takes `old` out alone; returns the tree's root.
LineNode* swap_in(LineNode* root, LineNode* old, LineNode* fresh);
// The line after `node`, or none.
const LineNode* next(const LineNode* node);
// Adds the texts of `tree`'s lines, in order, to `texts`.
void texts_of(const LineNode* tree, std::vector<std::string>& texts);
// The number (from 1) of `node` in the tree it is in, and that tree's root.
int number_of(const LineNode* node, const LineNode*& root);
// Calls `free_one` on every node of `tree`, then deletes it.
template <typename FreeOne>
void free_all(LineNode* tree, FreeOne free_one) {
    std::vector<LineNode*> pending;
    if (tree) pending.push_back(tree);
    while (!pending.empty()) {
        LineNode* node = pending.back();
        pending.pop_back();
        if (node->left) pending.push_back(node->left);
        if (node->right) pending.push_back(node->right);
        free_one(node);
        delete node;
    }
}

}  // namespace line_tree
}  // namespace line_editor
