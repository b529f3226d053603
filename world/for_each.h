// Visiting the occupied slots of a fixed table of pointers (the fighter
// slots and the world's pools).
#pragma once

// Calls op on every entry occupied when it is reached, in slot order.
template <class Table, class Op>
void ForEach(Table& table, Op op) {
    for (auto* entry : table) {
        if (entry) op(entry);
    }
}
