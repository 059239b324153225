#pragma once
// An owning list of definitions that hold materials: the stones, plants and
// creatures of the raw store, each creature's and plant's own materials and
// the built-in table. The world's material lookup table keeps pointers to the
// materials these lists own, so every operation that adds, removes, replaces
// or moves an element forgets that table first; nothing else can change the
// list. Elements are handed out as const owners: what they point at may be
// written, the owners cannot be reset or reseated except through replace().

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

void material_lookup_forget();

template <class T> class material_owner_listst {
  public:
    using value_type = std::unique_ptr<T>;
    using vector_type = std::vector<value_type>;
    using size_type = typename vector_type::size_type;
    using const_iterator = typename vector_type::const_iterator;
    using iterator = const_iterator;
    using const_reverse_iterator = typename vector_type::const_reverse_iterator;
    using reverse_iterator = const_reverse_iterator;

    material_owner_listst() = default;
    ~material_owner_listst() = default;
    material_owner_listst(const material_owner_listst &) = delete;
    material_owner_listst &operator=(const material_owner_listst &) = delete;
    // A move empties the list moved from.
    material_owner_listst(material_owner_listst &&other) noexcept : items_(std::move(other.items_)) {
        material_lookup_forget();
    }
    material_owner_listst &operator=(material_owner_listst &&other) noexcept {
        material_lookup_forget();
        items_ = std::move(other.items_);
        return *this;
    }

    // Reading: as a const vector of owners.
    operator const vector_type &() const { return items_; }
    const vector_type &items() const { return items_; }
    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const value_type *data() const { return items_.data(); }
    const value_type &operator[](size_type i) const { return items_[i]; }
    const value_type &at(size_type i) const { return items_.at(i); }
    const value_type &front() const { return items_.front(); }
    const value_type &back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }
    const_reverse_iterator rbegin() const { return items_.rbegin(); }
    const_reverse_iterator rend() const { return items_.rend(); }
    // The owners stay where they point, so the table keeps.
    void reserve(size_type n) { items_.reserve(n); }

    // Changing: each forgets the lookup table.
    void push_back(value_type &&item) {
        material_lookup_forget();
        items_.push_back(std::move(item));
    }
    template <class... Args> const value_type &emplace_back(Args &&...args) {
        material_lookup_forget();
        return items_.emplace_back(std::forward<Args>(args)...);
    }
    const_iterator insert(const_iterator at, value_type &&item) {
        material_lookup_forget();
        return items_.insert(at, std::move(item));
    }
    const_iterator erase(const_iterator at) {
        material_lookup_forget();
        return items_.erase(at);
    }
    const_iterator erase(const_iterator first, const_iterator last) {
        material_lookup_forget();
        return items_.erase(first, last);
    }
    // Removes every element the test holds for, keeping the order of the rest.
    template <class Test> size_type erase_if(Test test) {
        material_lookup_forget();
        return std::erase_if(items_, test);
    }
    void pop_back() {
        material_lookup_forget();
        items_.pop_back();
    }
    void clear() {
        material_lookup_forget();
        items_.clear();
    }
    void resize(size_type n) {
        material_lookup_forget();
        items_.resize(n);
    }
    // Puts item in place of element i and hands back the one it replaced.
    value_type replace(size_type i, value_type item) {
        material_lookup_forget();
        std::swap(items_[i], item);
        return item;
    }
    void swap(material_owner_listst &other) noexcept {
        material_lookup_forget();
        items_.swap(other.items_);
    }
    // Hands the list itself to edit_items, for changes the operations above do
    // not cover. Forgets the table on both sides, so that one built while the
    // edit runs is not kept either.
    template <class Edit> decltype(auto) edit(Edit &&edit_items) {
        material_lookup_forget();
        struct forget_after {
            ~forget_after() { material_lookup_forget(); }
        } after;
        return std::forward<Edit>(edit_items)(items_);
    }

  private:
    vector_type items_;
};
